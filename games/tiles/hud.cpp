/*
 * Writes the game's figures into the texts, the time bar and the heart icons. It keeps no copy of
 * the progress: callers pass in the values, and only the blink counter lives here. ShowAll sets
 * everything without a pulse, while the narrower methods answer single changes.
 */
#include "games/tiles/hud.h"

#include <fmt/core.h>

#include "games/tiles/levels.h"

namespace tiles {
namespace {

// In frames.
constexpr int blinkPeriod = 40;
// The countdown shows for 26 frames and is blank for the next 14.
constexpr int blinkOn = 26;

const char* BarImage(float shareUsed) {
    // With 420 seconds a level, the bar changes at 252 and again at 357 seconds used.
    return shareUsed < 0.6f ? "ui/bar-leaf" : shareUsed < 0.85f ? "ui/bar-sun" : "ui/bar-coral";
}

}  // namespace

std::string LevelLabel(int level) {
    return fmt::format("LEVEL:{}", level);
}

void Hud::ShowAll(const Progress& progress) {
    LevelText->text = LevelLabel(progress.Level);
    ShowHeartCount(progress._currentHeart);
    ShowScore(progress._currentScore);
    ShowTime(progress._currentTime);
    // An empty combo puts the multiplier back to 1 and blanks the countdown.
    ShowCombo({});
}

void Hud::ShowScore(int score) {
    ScoreText->text = fmt::format("SCORE: {}", score);
}

void Hud::ShowHearts(int hearts) {
    ShowHeartCount(hearts);
    EffectObject::EffectZoom(HeartText->object());
}

void Hud::ShowHeartCount(int hearts) {
    HeartText->text = std::to_string(hearts);
    for (const auto& [icon, badge] : heartIcons) {
        icon->interactable = hearts > 0;
        badge->image = hearts > 0 ? "icons/heart" : "icons/lock";
    }
}

void Hud::ShowTime(float secondsUsed) {
    TimeEnd->SetValue(secondsUsed / MaxTime);
    TimeEnd->bar->image = BarImage(TimeEnd->value());
}

void Hud::ShowMultiplier(const Combo& combo) {
    BonusText->text = std::to_string(combo.PointBonus);
}

void Hud::ShowCombo(const Combo& combo) {
    Frame = (Frame + 1) % blinkPeriod;
    ShowMultiplier(combo);
    // Adding 1 rounds up, so 0.3 seconds left still reads 1.
    CDText->text = combo.IsOpen() && Frame < blinkOn ? std::to_string(static_cast<int>(combo._timeBonus) + 1) : "";
}

void Hud::ShowMatch(int score) {
    dial->AddHit();
    ShowScore(score);
    Pulse(ScoreText->object(), 1.1f);
    Pulse(BonusText->object(), 1.8f, 0.4f);
}

void Hud::ShowTally(const Progress& progress) {
    ScoreText->text = fmt::format("SCORE:{}", progress._currentScore);
    CDText->text.clear();
    ShowTime(progress._currentTime);
}

}  // namespace tiles
