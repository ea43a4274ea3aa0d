/*
 * Turns a right answer into progress: the screen explains the question at the current index, and
 * only the continue button moves that index on. The moved index then serves as the streak, as the
 * test for the pack's end and as the trigger for the rating prompt. If neither dialog claims the
 * press, an ad is asked for and the question screen is loaded again.
 */
#include "shell/quiz/pass_controller.h"

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/strings.h"
#include "engine/platform/analytics.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "services/ads/ads_all.h"
#include "shell/loading_controller.h"
#include "shell/m_settings.h"
#include "shell/quiz/round.h"
#include "shell/sounds.h"

namespace shell {

using engine::Analytics;
using engine::DecorRandom;
using engine::Input;
using engine::IsOnline;
using engine::Scenes;
using engine::Trim;
using services::AdsAll;

namespace {

constexpr std::array DEFAULT_EXPLAINS{
    "Câu này dễ mà, thử câu khác xem",
    "Quá đơn giản",
    "Cho câu khó lên xíu đi",
    "Câu này dễ quá thôi!",
    "Bạn rất thông minh!",
};

constexpr std::array ratingStreaks{5, 10, 15, 20};

// An equal streak is no record: with a best of 7, a streak of 7 returns at once, and 8 is saved
// and logged.
void KeepBestStreak(int streak) {
    if (Settings().bestScoreNormal >= streak) return;
    Settings().bestScoreNormal = streak;
    Settings().SaveBestScoreNormal();
    Analytics::LogEvent("BestScore", "Score", fmt::format(": {}", streak));
}

}  // namespace

void PassController::OnCreate() {
    ranLogo = DecorRandom().Pick(sprites);
}

void PassController::OnStart() {
    // The index has not moved yet, so this is still the question just answered. An explanation of
    // nothing but blanks gets a random stock phrase.
    if (const Question* question = CurrentQuestionOrLeave()) {
        explainText->text = Trim(question->explain).empty() ? DecorRandom().Pick(DEFAULT_EXPLAINS) : question->explain;
    }
    rubyText->text = std::to_string(Settings().ruby);
    faceLogo->image = ranLogo;
}

void PassController::OnFrame() {
    if (Input::BackPressed() && rateDialog->object().activeSelf()) OnRateDialogCloseClick();
}

void PassController::OnPlayContinueClick() {
    Sound::Instance->PlaySoundTiep();
    // The index counts from 0, so once moved it equals the number of questions passed. A second
    // press, after a dialog, must not skip a question.
    if (!std::exchange(advanced_, true)) ++Settings().currentQuestionNo;
    const int streak = Settings().currentQuestionNo;
    KeepBestStreak(streak);  // before the pack's end, whose last answer is the longest streak of all
    if (streak >= std::ssize(LoadingController::CurrentQuestionList())) return finishDialog->SetActive(true);

    SoundSingleton::PlayClickSound();
    if (ShouldAskForRating()) {
        // Opening the prompt uses up this press; the flag lets the next one go on.
        rateDialogOpened = true;
        return rateDialog->Open();
    }
    AdsAll::Instance->ShowInterstitial();
    Scenes::Load(MSettings::GAME_SCENE);
}

bool PassController::ShouldAskForRating() const {
    return !rateDialogOpened && !Settings().rated && IsOnline() &&
           std::ranges::count(ratingStreaks, Settings().currentQuestionNo) > 0;
}

void PassController::OnRateDialogCloseClick() {
    Settings().rated = true;  // and not saved: the prompt stays away for this run only
    ClickAndShow(rateDialog->object(), false);
}

void PassController::OnOtherPackageClick() {
    Scenes::Load(MSettings::MAIN_SCENE);
}

}  // namespace shell
