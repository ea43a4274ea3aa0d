/*
 * Runs the frenzy: two salvos from the side launchers, a caption, particles and a background that
 * changes colour. StartEffect starts these side by side, and each keeps its own time. The salvos
 * are only requested here, while the launcher controller spreads the single throws. The flag
 * frenzyEffectIsOn falls when the particles end, and until then the controller throws no further
 * frenzy banana.
 */
#include "games/fruit/effects/frenzy_effect.h"

#include "engine/core/sequence.h"
#include "games/fruit/global_value.h"
#include "games/fruit/launching/launcher_controller.h"

namespace fruit {

using engine::NextFrame;
using engine::Seconds;
using engine::Sequence;

namespace {

constexpr float colorSeconds = 0.05f;

}  // namespace

void FrenzyEffect::StartEffect() {
    PlayOwnSound(object());
    frenzyEffectIsOn = true;
    Start(CycleColors());
    Start(ThrowAndFadeCaption(0, {.alpha = 1, .seconds = textFadeInSpeed}));
    Delay("StartFrenzyParticleEffect", textFadeInSpeed, &FrenzyEffect::StartFrenzyParticleEffect);
    // The second salvo comes after 1.6 seconds, just as the caption begins to go.
    Start(ThrowAndFadeCaption(textFreezeDuration, {.alpha = 0, .seconds = textFadeOutSpeed}));
}

void FrenzyEffect::StartFrenzyParticleEffect() {
    frenzyParticleSystem->SetActive(true);
    // With the defaults this is 6.8 seconds after the particles start, so 7.1 after StartEffect.
    Delay("EndFrenzyParticleEffect", psDuration + textFreezeDuration + 1, &FrenzyEffect::EndFrenzyParticleEffect);
}

void FrenzyEffect::EndFrenzyParticleEffect() {
    frenzyEffectIsOn = false;
    frenzyParticleSystem->SetActive(false);
}

Sequence FrenzyEffect::CycleColors() {
    changingColorSprite->color = startAndEndColor;
    // Each step takes colorSeconds and then a frame more, so 105 steps last 5.25 seconds plus 105
    // frames.
    for (int i = 0; i < loopThruColorAmt; ++i) {
        co_await Seconds(colorSeconds);
        // The index wraps before it is used. The list needs at least one colour, as at() throws on
        // an empty one.
        if (backgroundColorCount >= randomBgColorsForFrenzyMode.size()) backgroundColorCount = 0;
        changingColorSprite->color = randomBgColorsForFrenzyMode.at(backgroundColorCount++);
        co_await NextFrame();
    }
    changingColorSprite->color = startAndEndColor;
}

Sequence FrenzyEffect::ThrowAndFadeCaption(float delay, Fade fade) {
    co_await Seconds(delay);
    LauncherController& launchers = *LauncherController::LaunchControllerInstance;
    launchers.RequestFruitSalvoFromSide(launchers.sideLauncherSalvoAmount);
    co_await FadeAlpha(caption(), fade);
}

}  // namespace fruit
