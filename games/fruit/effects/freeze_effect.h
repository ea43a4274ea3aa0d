// The power-up that slows the game to half its speed, behind frost and snow.
#pragma once

#include "games/fruit/common.h"

namespace fruit {

class FreezeEffect : public Component {
public:
    static inline Ref<FreezeEffect> instance;

    Ref<Object> snowParticleSystemGameObject;
    std::array<Ref<Object>, 2> freezeScreenSprites;  // the caption, and the frozen border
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
    const Ref<Object>& caption() const { return freezeScreenSprites[0]; }
    const Ref<Object>& border() const { return freezeScreenSprites[1]; }
};

}  // namespace fruit
