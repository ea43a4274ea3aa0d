// Shakes the camera that it is on, and brings it back to rest.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace trap {

class CameraShake : public engine::Component {
public:
    static inline engine::Ref<CameraShake> _instance;

    float shakeDuration = 0;  // seconds left
    float shakeAmount = 0.7f;
    float decreaseFactor = 1;

    void Shake(float duration, float amount) {
        shakeDuration = duration;
        shakeAmount = amount;
    }
    /// Ends the shake now, and puts the camera at rest in the same frame, so that what is drawn next is where the
    /// level starts.
    void Stop();

private:
    void OnCreate() override { _instance = this; }
    void OnEnable() override { originalPos = object().localPosition(); }
    void OnFrame() override;

    engine::Vec2 originalPos{0};
    engine::Vec2 centre_{0};  // of the shake: where the camera was before it
};

}  // namespace trap
