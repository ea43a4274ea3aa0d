/*
 * Counts a round's time down each frame, while a separate sequence writes the text at its own
 * slower pace. The two share timeLeft and stop: OnFrame sets stop once the time is below zero, and
 * the sequence then ends at its next test.
 */
#include "games/fruit/round/countdown_timer.h"

#include <fmt/core.h>

#include "engine/audio/audio.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "games/fruit/global_value.h"
#include "games/fruit/round/settings_and_pause_menu.h"

namespace fruit {

using engine::AudioSource;
using engine::Seconds;
using engine::Sequence;
using engine::Time;

namespace {

constexpr float tickingFrom = 6;  // seconds left
constexpr float textGoesAt = 0.02f;
constexpr float textPeriod = 0.2f;

}  // namespace

std::string ClockText(float seconds) {
    // Cuts off the fraction, so 65.9 shows as 1:05, and anything below zero shows as 0:00.
    const int whole = static_cast<int>(std::max(seconds, 0.0f));
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void CountdownTimer::StartTimer(float time) {
    // Cleared before the sequence starts, since ShowTime ends at once while stop is set.
    stop = false;
    timeLeft = time;
    Start(ShowTime());
}

void CountdownTimer::StopAndResetTimer() {
    stop = true;
    StopSequences();
}

void CountdownTimer::DisableTimerText() {
    if (timeLeft <= 0 || stop) uiText->SetEnabled(false);
}

void CountdownTimer::OnFrame() {
    if (stop) return;
    if (timeLeft <= tickingFrom && Switches().isSound) PlayTicking();
    timeLeft -= Time::Delta();
    stop = timeLeft < 0;
}

// Runs on each frame of the last six seconds; loopOnce keeps Play from being called again on each
// of them.
void CountdownTimer::PlayTicking() {
    const SettingsAndPauseMenu& menu = *SettingsAndPauseMenu::instance;
    AudioSource& ticking = *object().Get<AudioSource>();
    if (menu.isPaused) {
        ticking.Pause();
    } else if (!menu.IsGameOver() && !std::exchange(loopOnce, true)) {
        ticking.Play();
    }
}

Sequence CountdownTimer::ShowTime() {
    while (!stop) {
        uiText->text = ClockText(timeLeft);
        if (timeLeft > timeTextStartsFlashing) {
            co_await Seconds(textPeriod);
            continue;
        }
        uiText->color = flashingColor;
        co_await Seconds(timeBetweenTimerTextFlashes);
        // Tested after the wait: with 0.1 s left before it, the time has run out by now and the
        // text is disabled.
        if (timeLeft < textGoesAt) DisableTimerText();
        uiText->text.clear();
        co_await Seconds(timeBetweenTimerTextFlashes);
    }
}

}  // namespace fruit
