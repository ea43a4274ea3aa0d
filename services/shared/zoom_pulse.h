// The zoom with which games present a popup or a changed number.
#pragma once

#include "engine/core/object.h"

namespace services {

/// Grows an active object from a quarter of its scale to `peak` times that scale, a step a frame, and shrinks it back.
/// A pulse that interrupts another, or is cut short, still ends at the scale that the object had to begin with.
void ZoomPulse(engine::Object& object, float peak);

}  // namespace services
