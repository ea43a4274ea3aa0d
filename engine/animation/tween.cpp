/*
 * Runs changes spread over time. Animate stores a tween in a component on the object itself, and
 * the helpers below it capture the starting value when called and blend from there. The component
 * advances its tweens each animate tick, drops the finished ones and disables itself when none are
 * left.
 */
#include "engine/animation/tween.h"

#include "engine/core/time.h"
#include "engine/render/visual.h"

namespace engine {

/// The tweens of one object. It is enabled only while there are some.
class Tweens : public Component {
public:
    // The list keeps its elements in place, so the returned reference stays good for chained calls
    // while other tweens are added.
    Tween& Add(Tween tween) {
        SetEnabled(true);
        return tweens_.emplace_back(std::move(tween));
    }

    void StopAll() {
        // Only marks them, because this may be called from within a tween's own function; erasing
        // it there would destroy the function while it runs.
        for (Tween& tween : tweens_) tween.over_ = true;
    }

private:
    void OnAnimate() override {
        auto tween = tweens_.begin();
        // The count is taken beforehand, so tweens that a callback adds wait for the next frame.
        for (std::size_t left = tweens_.size(); left > 0; --left, ++tween) {
            if (!tween->over_ && !Guard([&] { tween->Advance(); })) tween->over_ = true;
        }
        tweens_.remove_if([](const Tween& old) { return old.over_; });
        if (tweens_.empty()) SetEnabled(false);
    }

    std::list<Tween> tweens_;
};

void Tween::Advance() {
    time_ += realTime_ ? Time::frame : Time::Delta();
    if (repeat_ == Repeat::once && Time::Reached(time_, seconds_)) {
        over_ = true;
        // The curve is bypassed at the end, so its rounding cannot leave the object short of the
        // goal. The follow-up runs after that, with the object in its final state.
        apply_(1);
        then_();
        return;
    }
    if (repeat_ != Repeat::once) time_ = std::fmod(time_, repeat_ == Repeat::swing ? 2 * seconds_ : seconds_);
    // A delay is a negative time and holds the share at 0. When swinging, the share runs up to 2
    // and is folded back: 3 s into a 2 s tween gives 1.5, which becomes 0.5 on the way back.
    const float share = time_ > 0 ? time_ / seconds_ : 0;
    apply_(ease_(share > 1 ? 2 - share : share));
}

Tween& Animate(Object& object, float seconds, std::function<void(float)> apply) {
    return object.GetOrAdd<Tweens>().Add({seconds, std::move(apply)});
}

Tween& MoveTo(Object& object, Vec2 localPosition, float seconds) {
    return Animate(object, seconds, [&object, from = Vec2{object.localPosition()}, localPosition](float t) {
        object.SetLocalPosition(glm::mix(from, localPosition, t));
    });
}

Tween& ScaleTo(Object& object, Vec2 localScale, float seconds) {
    return Animate(object, seconds, [&object, from = object.localScale(), localScale](float t) {
        object.SetLocalScale(glm::mix(from, localScale, t));
    });
}

Tween& RotateBy(Object& object, float degrees, float seconds) {
    return Animate(object, seconds, [&object, from = object.localRotation(), degrees](float t) {
        object.SetLocalRotation(from + degrees * t);
    });
}

Tween& FadeTo(Object& object, float alpha, float seconds) {
    CanvasGroup& group = object.GetOrAdd<CanvasGroup>();
    return Animate(object, seconds,
                   [&group, from = group.alpha, alpha](float t) { group.alpha = glm::mix(from, alpha, t); });
}

void StopTweens(Object& object) {
    if (const Ref<Tweens> tweens = object.Get<Tweens>()) tweens->StopAll();
}

}  // namespace engine
