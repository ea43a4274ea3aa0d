// The power-up that slows the game to half its speed, behind frost and snow.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace fruit {

class FreezeEffect : public engine::Component {
public:
    static inline engine::Ref<FreezeEffect> instance;

    engine::Ref<engine::Object> snowParticleSystemGameObject;
    std::array<engine::Ref<engine::Object>, 2> freezeScreenSprites;  // the caption, and the frozen border
    // Seconds of game time, the "speeds" too.
    float textFadeInSpeed = 0.3f;
    float textFadeOutSpeed = 0.3f;
    float textFreezeDuration = 0.9f;
    float borderFadeInSpeed = 0.3f;
    float borderFadeOutSpeed = 1.3f;
    float borderFreezeDuration = 3;

    bool freezeEffectIsOn = false;

    void StartEffect();

private:
    void OnCreate() override { instance = this; }
    void StartSnowEffect();
    void EndSnowEffect() { snowParticleSystemGameObject->SetActive(false); }
    void StartTimeSlowdownEffect();
    void EndTimeSlowDownEffect();
    const engine::Ref<engine::Object>& caption() const { return freezeScreenSprites[0]; }
    const engine::Ref<engine::Object>& border() const { return freezeScreenSprites[1]; }
};

}  // namespace fruit
