// Easing curves: each maps the share of the time that has passed to the share of the way.
#pragma once

#include <cmath>
#include <numbers>

namespace engine {

using Ease = float (*)(float);

namespace ease {

inline float Linear(float t) {
    return t;
}

inline float In(float t) {
    return t * t;
}

inline float Out(float t) {
    return 1 - In(1 - t);
}

inline float InOut(float t) {
    return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
}

/// Overshoots a little, and settles.
inline float OutBack(float t) {
    constexpr float overshoot = 1.7f;
    const float left = t - 1;
    return 1 + left * left * ((overshoot + 1) * left + overshoot);
}

}  // namespace ease
}  // namespace engine
