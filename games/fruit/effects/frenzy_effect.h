// The power-up that throws two salvos of fruit in from the sides, under changing colours.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite.h"
#include "games/fruit/utility/fade_alpha.h"

namespace fruit {

class FrenzyEffect : public engine::Component {
public:
    static inline engine::Ref<FrenzyEffect> instance;

    engine::Ref<engine::Object> frenzyParticleSystem;
    std::vector<engine::Ref<engine::Object>> frenzyScreenSprites;  // the first is the caption
    engine::Ref<engine::Sprite> changingColorSprite;               // tints the background
    std::vector<engine::Color> randomBgColorsForFrenzyMode;
    engine::Color startAndEndColor = engine::Color{}.WithAlpha(0);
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
    engine::Sequence CycleColors();
    engine::Sequence ThrowAndFadeCaption(float delay, Fade fade);
    const engine::Ref<engine::Object>& caption() const { return frenzyScreenSprites.at(0); }

    std::size_t backgroundColorCount = 0;  // the next colour, also from one frenzy to the next
};

}  // namespace fruit
