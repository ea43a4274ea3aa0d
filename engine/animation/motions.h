// The small motions that every screen uses to feel alive.
#pragma once

#include "engine/animation/tween.h"

namespace engine {

// These happen once, in real time, and take the place of the object's other tweens.

/// Grows to scale 1 with a bounce.
Tween& PopIn(Object& object);
/// Jumps to that scale, and settles back to 1.
Tween& Pulse(Object& object, float peak = 1.3f, float seconds = 0.25f);
/// Rocks from side to side, and comes to rest upright: "no".
Tween& Wobble(Object& object, float degrees = 5);

// These go on for ever, round the pose that the object has now. Each starts at a random point of its period.

Tween& Bob(Object& object, Vec2 reach, float period);
Tween& Sway(Object& object, float degrees, float period);
Tween& Breathe(Object& object, float growth, float period);
/// A negative period turns clockwise.
Tween& Spin(Object& object, float period);

}  // namespace engine
