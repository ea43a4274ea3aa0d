// Components that slide, lead or turn their object.
#pragma once

#include "engine/animation/ease.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"

namespace fruit {

/// Slides its object in to where the scene has put it, with the object's sound.
class AnimationCurveMover : public engine::Component {
public:
    engine::Vec2 slideFromDistance{-200, 0};
    bool quickSlideOnEnable = true;  // it begins that far away
    /// It slides only once; otherwise again and again.
    bool destroyAfterMove = false;
    float moveDelayTime = 0;
    float moveSpeed = 1;  // slides a second
    /// The share of the remaining way that a frame covers, by the progress of the slide.
    engine::Ease aCurve = engine::ease::Linear;
    bool showDebugInfo = false;

private:
    void OnStart() override;
    void OnDisable() override { CancelDelays(); }
    void OnFrame() override;
    void GetDebugInfo();

    engine::Vec2 objStartPosition{0};
    float step = 0;
    bool isReadyAfterDelay = false;
};

/// Eases its object after a target, keeping the offset that it had at the start.
class ObjectFollow : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    float smoothing = 5;
    bool ignoreGameTime = false;

private:
    void OnStart() override;
    void OnStep() override;

    engine::Vec3 offset{0};
    double lastRealTime = 0;
};

class RotateObject : public engine::Component {
public:
    float rotation;  // degrees a second

    explicit RotateObject(float degreesPerSecond) : rotation(degreesPerSecond) {}

private:
    void OnFrame() override { object().Rotate(rotation * engine::Time::Delta()); }
};

}  // namespace fruit
