/*
 * Runs the freeze as a timetable laid out in one call: fades and delays are all started at once
 * and wait for their own moments. Caption and border fade in first, then snow and slow motion
 * begin together and later end together. The flag freezeEffectIsOn spans the whole of it, and the
 * launcher controller reads it so as not to pick a second freeze banana meanwhile.
 */
#include "games/fruit/effects/freeze_effect.h"

#include "engine/core/time.h"
#include "games/fruit/global_value.h"
#include "games/fruit/utility/fade_alpha.h"

namespace fruit {

using engine::Time;

namespace {

constexpr float frozenScale = 0.5f;

/// A pause that began in this very frame stands; resuming sets the scale anew.
void SetScaleUnlessPaused(float scale) {
    // A scale of 0 is a pause, and writing over it would set the game going again.
    if (Time::Scale() > 0) Time::SetScale(scale);
}

}  // namespace

// With the default times, the caption goes from 0.9 to 1.2 and the border from 3 to 4.3. Snow and
// slowdown last from 0.3 to 4.3, so they stop as the border vanishes.
void FreezeEffect::StartEffect() {
    PlayOwnSound(object());
    freezeEffectIsOn = true;
    Start(FadeAlpha(caption(), {.alpha = 1, .seconds = textFadeInSpeed}));
    Start(FadeAlpha(border(), {.alpha = 1, .seconds = borderFadeInSpeed}));
    Delay("StartSnowEffect", textFadeInSpeed, &FreezeEffect::StartSnowEffect);
    Delay("StartTimeSlowdownEffect", textFadeInSpeed, &FreezeEffect::StartTimeSlowdownEffect);
    Start(FadeAlpha(caption(), {.delay = textFreezeDuration, .alpha = 0, .seconds = textFadeOutSpeed}));
    Start(FadeAlpha(border(), {.delay = borderFreezeDuration, .alpha = 0, .seconds = borderFadeOutSpeed}));
}

void FreezeEffect::StartSnowEffect() {
    snowParticleSystemGameObject->SetActive(true);
    Delay("EndSnowEffect", borderFreezeDuration + 1, &FreezeEffect::EndSnowEffect);
    // Those 4 seconds of game time are 8 real ones at half speed.
    Delay("EndTimeSlowDownEffect", borderFreezeDuration + 1, &FreezeEffect::EndTimeSlowDownEffect);
}

void FreezeEffect::StartTimeSlowdownEffect() {
    SetScaleUnlessPaused(frozenScale);
}

void FreezeEffect::EndTimeSlowDownEffect() {
    SetScaleUnlessPaused(1);
    freezeEffectIsOn = false;
}

}  // namespace fruit
