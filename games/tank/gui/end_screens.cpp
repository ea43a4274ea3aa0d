/*
 * Each screen hides itself once it has registered its Instance, and Show activates it and plays
 * its tune. The high score's digits are rebuilt as sprites at each Show, and every frame then
 * tints them between two colours.
 */
#include "games/tank/gui/end_screens.h"

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/platform/prefs.h"
#include "engine/render/image.h"
#include "engine/ui/kit.h"
#include "games/tank/audio_manager.h"
#include "games/tank/gui/grid_place.h"
#include "games/tank/player_data.h"

namespace tank {

using engine::Action;
using engine::AddSprite;
using engine::Clamp01;
using engine::Image;
using engine::Lerp;
using engine::Prefs;
using engine::Time;

namespace {

constexpr const char* AudioGameOver = "tank/game-over";
constexpr const char* AudioHiScore = "tank/high-score";

}  // namespace

void FinalScreenController::OnCreate() {
    Instance = this;
    Hide();
}

void FinalScreenController::Show() {
    object().SetActive(true);
    AudioManager::PlayMainSound(AudioGameOver);
}

void HiScoreGUIController::OnCreate() {
    Instance = this;
    Hide();
}

void HiScoreGUIController::Show(int highScore, Action finish) {
    Prefs::SetInt(GameRecords::hiScoreKey, highScore);
    ParentNumbers->DestroyChildrenNow();
    // A minus sign would index outside Numbers, so a negative score is drawn as 0, though it is
    // stored as given. 1250 picks the images at 1, 2, 5 and 0.
    const std::string digits = std::to_string(std::max(highScore, 0));
    const int count = static_cast<int>(digits.size());
    for (int i = 0; i < count; ++i) {
        const Image& digit = Numbers[digits[i] - '0'];
        AddSprite(*ParentNumbers, digit.name(), digit, GridPlace(i, count, digit.size()));
    }
    object().SetActive(true);
    AudioManager::PlayMainSound(AudioHiScore);
    AudioManager::Instance->FinishPlayMainSoundEvent.Add(std::move(finish));
    // Without this the time since the last swap would count, and the first frame could swap at
    // once.
    lastSwap_ = Time::Now();
}

void HiScoreGUIController::OnFrame() {
    const float share = Clamp01(static_cast<float>(Time::Now() - lastSwap_) * SpeedFlashColor);
    flashing->tint = Lerp(StartColor, FinishColor, share);
    if (share < 1) return;
    lastSwap_ = Time::Now();
    // The next fade starts from the colour just reached, so the tint doesn't jump.
    std::swap(StartColor, FinishColor);
}

}  // namespace tank
