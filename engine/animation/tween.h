// Tweens: one change to an object, spread over time. They rest while the object is inactive and end with it.
//
//     MoveTo(card, {0, 40}, 0.3f).Eased(ease::OutBack).Then({hand, &Hand::Deal});
#pragma once

#include <list>

#include "engine/animation/ease.h"
#include "engine/core/object.h"

namespace engine {

class Tween {
public:
    Tween(float seconds, std::function<void(float)> apply) : seconds_(seconds), apply_(std::move(apply)) {}

    Tween& Eased(Ease curve) { return Set(ease_, curve); }
    /// Holds the first pose for that long. A negative delay starts part of the way in.
    Tween& After(float delay) { return Set(time_, -delay); }
    /// From the start again, for ever.
    Tween& Looping() { return Set(repeat_, Repeat::loop); }
    /// There and back, for ever.
    Tween& Swinging() { return Set(repeat_, Repeat::swing).Eased(ease::InOut); }
    Tween& InRealTime() { return Set(realTime_, true); }
    Tween& Then(Action action) { return Set(then_, std::move(action)); }

private:
    friend class Tweens;
    enum class Repeat { once, loop, swing };

    template <class T>
    Tween& Set(T& field, T value) {
        field = std::move(value);
        return *this;
    }
    void Advance();

    float seconds_;
    std::function<void(float)> apply_;
    Ease ease_ = ease::Out;
    Repeat repeat_ = Repeat::once;
    bool realTime_ = false;
    Action then_;
    float time_ = 0;
    bool over_ = false;
};

/// Calls `apply` every frame with the eased share of the way, ending with exactly 1.
Tween& Animate(Object& object, float seconds, std::function<void(float)> apply);

// Each starts from the object's local pose as it is now.
Tween& MoveTo(Object& object, Vec2 localPosition, float seconds);
Tween& ScaleTo(Object& object, Vec2 localScale, float seconds);
Tween& RotateBy(Object& object, float degrees, float seconds);
/// Fades the object and everything below it, through its canvas group, which it is given if it has none.
Tween& FadeTo(Object& object, float alpha, float seconds);

/// Leaves the object as its tweens have it now.
void StopTweens(Object& object);

}  // namespace engine
