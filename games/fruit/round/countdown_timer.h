// The clock of a timed round. Near the end it flashes, and ticks with its object's audio source.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/render/text.h"

namespace fruit {

/// Whole minutes and seconds, as in "1:05".
std::string ClockText(float seconds);

class CountdownTimer : public engine::Component {
public:
    engine::Ref<engine::Text> uiText;
    engine::Color startColor;
    engine::Color flashingColor;
    // Seconds of game time.
    float timeTextStartsFlashing = 10;
    float timeBetweenTimerTextFlashes = 0.25f;
    float timeLeft = 0;

    void StartTimer(float time);
    void StopAndResetTimer();
    /// Unless it is counting.
    void DisableTimerText();

private:
    void OnStart() override { uiText->color = startColor; }
    void OnFrame() override;
    void PlayTicking();
    engine::Sequence ShowTime();

    bool stop = true;
    bool loopOnce = false;  // the ticking has begun; after a pause it does not come back
};

}  // namespace fruit
