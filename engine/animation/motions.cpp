/*
 * Ready-made motions on top of the tweens. The single ones go through Once, which clears the
 * object's other tweens; the endless ones, apart from Spin, go through Oscillate, which swings
 * round a rest pose captured at the call.
 */
#include "engine/animation/motions.h"

#include "engine/core/random.h"

namespace engine {
namespace {

// The first pose is applied at once, because the tween itself does nothing until its next animate
// tick and the object would keep its old pose till then.
Tween& Once(Object& object, float seconds, std::function<void(float)> apply) {
    StopTweens(object);
    apply(0);
    return Animate(object, seconds, std::move(apply)).InRealTime();
}

/// `apply` gets a wave from -1 to 1.
Tween& Oscillate(Object& object, float period, std::function<void(float)> apply) {
    const auto wave = [apply = std::move(apply)](float t) { apply(2 * t - 1); };
    // One way takes half the period, so there and back takes all of it. The negative delay starts
    // the clock somewhere within that period, which keeps objects from moving in step.
    return Animate(object, period / 2, wave).Swinging().After(-DecorRandom().Float(0, period));
}

}  // namespace

Tween& PopIn(Object& object) {
    return Once(object, 0.25f, [&object](float t) { object.SetLocalScale(Lerp(0.7f, 1.0f, t)); }).Eased(ease::OutBack);
}

Tween& Pulse(Object& object, float peak, float seconds) {
    return Once(object, seconds, [&object, peak](float t) { object.SetLocalScale(glm::mix(peak, 1.0f, t)); });
}

Tween& Wobble(Object& object, float degrees) {
    constexpr float turns = 3;
    const auto rock = [&object, degrees](float t) {
        object.SetLocalRotation(degrees * (1 - t) * UnitVector(t * turns * 360).y);
    };
    // The default curve would rush the first rocks and drag out the last.
    return Once(object, 0.45f, rock).Eased(ease::Linear);
}

Tween& Bob(Object& object, Vec2 reach, float period) {
    return Oscillate(object, period, [&object, reach, rest = Vec2{object.localPosition()}](float wave) {
        object.SetLocalPosition(rest + reach * wave);
    });
}

Tween& Sway(Object& object, float degrees, float period) {
    return Oscillate(object, period, [&object, degrees, rest = object.localRotation()](float wave) {
        object.SetLocalRotation(rest + degrees * wave);
    });
}

Tween& Breathe(Object& object, float growth, float period) {
    return Oscillate(object, period, [&object, growth, rest = object.localScale()](float wave) {
        object.SetLocalScale(rest * (1 + growth * wave));
    });
}

Tween& Spin(Object& object, float period) {
    // A period of -2 gives -360 degrees in 2 seconds. The speed must be even, or each turn would
    // visibly slow down before the next.
    return RotateBy(object, std::copysign(360.0f, period), std::abs(period)).Eased(ease::Linear).Looping();
}

}  // namespace engine
