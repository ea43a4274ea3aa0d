// The paper lantern that hangs over the evening scenes of the hub and of the games.
#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/image.h"

namespace services {

/// A lantern on a swaying cord from the top of the screen down to `knot`, with a warm glow about it. Positions and
/// sizes are design pixels of the parent's space: in the world, hang it from an object scaled to pixels.
void AddLantern(engine::Object& parent, engine::Vec2 knot, float scale, engine::Image image = "dusk/lantern");

}  // namespace services
