/*
 * Loads the saved settings and the three question files at the start, then fills a bar over a
 * fixed time. The bar is a timer and does not measure the loading, which OnStart does in one go.
 * Once it is full, a flag lets EnterMM open the main menu and renew the reminders.
 */
#include "shell/loading_controller.h"

#include "engine/animation/motions.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/platform/analytics.h"
#include "engine/platform/prefs.h"
#include "engine/platform/reminders.h"
#include "services/promo/my_ads.h"
#include "services/social/google_play.h"
#include "services/social/reminder.h"
#include "services/social/store.h"
#include "shell/m_settings.h"
#include "shell/sounds.h"

namespace shell {

using engine::Analytics;
using engine::AssetPath;
using engine::Breathe;
using engine::CancelReminders;
using engine::LogError;
using engine::Prefs;
using engine::ReadFile;
using engine::Scenes;
using engine::ScheduleReminder;
using engine::Time;
using services::AppReminder;
using services::GooglePlay;
using services::MyAds;
using services::OpenStorePage;

namespace {

// A frame of 0.02 s adds 0.02 / 2 = 0.01 to the bar, so a full bar takes 100 such frames.
constexpr float fillSeconds = 2;

constexpr std::pair<int, const char*> reminders[] = {
    {86400, "Let make your brain free!"},
    {160000, "Let make you happy!"},
    {259200, "Let play again!"},
    {459200, "We miss you!"},
};

// A file that cannot be read is logged and gives an empty list, so the other packs still load.
std::vector<Question> ReadQuestions(const std::string& file) {
    if (const std::optional<std::string> text = ReadFile(AssetPath(file)))
        return DataResult::CreateFromJSON(*text, file).data;
    LogError("cannot read the questions in {}", file);
    return {};
}

}  // namespace

void LoadingController::OnCreate() {
    if (!instance) instance = this;
}

void LoadingController::OnStart() {
    Analytics::LogEvent("QuayLaiGame", "SoLan", fmt::format("Quaylai:{}", SoLanVaoGame()));
    // The counter rises when the bar is full, so it is still 0 here during the first run. From the
    // next run on, LogoRate is shown and the promo hidden until EnterMM brings it back.
    const bool isReturning = SoLanVaoGame() > 0;
    LogoRate->SetActive(isReturning);
    if (isReturning) MyAds::SetRootActive(false);

    // Loaded before the sound follows the settings, which would otherwise still hold their
    // defaults.
    Settings().GetSaveData();
    Sound::Instance->FollowSettings();
    GooglePlay::LoginGooglePlay();
    LoadQuestions();
}

void LoadingController::LoadQuestions() const {
    Packs() = {ReadQuestions(question0), ReadQuestions(question1), ReadQuestions(question2)};
    const std::size_t basic = Packs().listQuestion_basic.size();
    // Too few basic questions are reported, but the lists stay as loaded.
    if (basic < QuestionPacks::openers) {
        LogError("{} has only {} of the {} questions that open a pack", question0, basic, QuestionPacks::openers);
    }
}

void LoadingController::OnFrame() {
    slider->SetValue(slider->value() + Time::Delta() / fillSeconds);
    progressText->text = fmt::format("{:.2f}%", slider->value() * 100);
    // While the bar is filling, the first test returns and changedScene is left alone. The first
    // full frame swaps false for true and goes on; later frames find true and return, so the
    // counter rises once for this screen.
    if (slider->value() < 1 || std::exchange(changedScene, true)) return;

    _isOKEnterMM = true;
    loadingText->text = "Touch screen to continue";
    Breathe(loadingText->object(), 0.04f, 1.2f);
    slider->object().SetActive(false);
    Prefs::SetInt(solanvaoGame, SoLanVaoGame() + 1);
}

void LoadingController::EnterMM() {
    // Taking the flag down as it is read makes a touch before the full bar do nothing, and keeps a
    // second touch from loading the scene again.
    if (!std::exchange(_isOKEnterMM, false)) return;
    MyAds::SetRootActive(true);
    Scenes::Load(MSettings::MAIN_SCENE);
    ScheduleCustom();
}

void LoadingController::GoToStore() {
    Analytics::LogEvent("Rating", "Logo", fmt::format("Quaylai:{}", SoLanVaoGame()));
    OpenStorePage();
    // Before the bar is full the store page still opens, but this call returns without leaving the
    // screen.
    EnterMM();
}

void LoadingController::ScheduleCustom() {
    // Cancelled first, or the reminders of earlier runs would pile up beside the new ones.
    CancelReminders();
    for (const auto& [time, text] : reminders) ScheduleCustom(time, text);
}

void LoadingController::ScheduleCustom(int time, std::string text) {
    ScheduleReminder(AppReminder(time, std::move(text)));
}

}  // namespace shell
