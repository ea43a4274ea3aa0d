// The power-up that throws two salvos of fruit in from the sides, under changing colours.
#pragma once

#include "games/fruit/common.h"
#include "games/fruit/utility/fade_alpha.h"

namespace fruit {

class FrenzyEffect : public Component {
public:
    static inline Ref<FrenzyEffect> instance;

    Ref<Object> frenzyParticleSystem;
    std::vector<Ref<Object>> frenzyScreenSprites;  // the first is the caption
    Ref<Sprite> changingColorSprite;               // tints the background
    std::vector<Color> randomBgColorsForFrenzyMode;
    Color startAndEndColor = Color{}.WithAlpha(0);
    int loopThruColorAmt = 105;  // steps of colour in one frenzy
    // Seconds of game time, the "speeds" too.
    float textFadeInSpeed = 0.3f;
    float textFadeOutSpeed = 0.4f;
    float textFreezeDuration = 1.6f;
    float psDuration = 4.2f;

    bool frenzyEffectIsOn = false;

    void StartEffect();

private:
    void OnCreate() override { instance = this; }
    void StartFrenzyParticleEffect();
    void EndFrenzyParticleEffect();
    Sequence CycleColors();
    Sequence ThrowAndFadeCaption(float delay, Fade fade);
    const Ref<Object>& caption() const { return frenzyScreenSprites.at(0); }

    std::size_t backgroundColorCount = 0;  // the next colour, also from one frenzy to the next
};

}  // namespace fruit
