/*
 * Runs the main menu: it resets what a game may have changed, keeps a changing face on the logo,
 * answers the back key and starts the quiz or another game. Games go through the launch table,
 * either at once or after a short wait behind the curtain. The ruby count and the sound icon are
 * drawn from Settings().
 */
#include "shell/hub/main_controller.h"

#include "engine/animation/motions.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "engine/platform/analytics.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/links.h"
#include "engine/platform/settings.h"
#include "engine/render/screen.h"
#include "services/ads/ads_admob.h"
#include "services/ads/ads_all.h"
#include "services/promo/my_ads.h"
#include "services/social/google_play.h"
#include "services/social/store.h"
#include "shell/extras/my_api_controller.h"
#include "shell/loading_controller.h"
#include "shell/m_settings.h"
#include "shell/quiz/round.h"

namespace shell {

using engine::Analytics;
using engine::DecorRandom;
using engine::Input;
using engine::KeepScreenAwake;
using engine::OpenLink;
using engine::Orientation;
using engine::PopIn;
using engine::Scenes;
using engine::Screen;
using engine::Seconds;
using engine::Sequence;
using engine::Setting;
using engine::Time;
using services::AdsAdmob;
using services::AdsAll;
using services::GooglePlay;
using services::MyAds;

void MainController::OnCreate() {
    // However the last game was left.
    Time::SetScale(1);
    Screen::SetOrientation(Orientation::landscapeLeft);
    // A launch with singleTouch, such as that of GameShooting2048, turns this off, and it would
    // stay off here.
    Input::SetMultiTouch(true);

    // Needed before CycleFaces starts, since its loop shows a face first and picks the next one
    // after the wait.
    faceSeleceted = DecorRandom().Pick(faceIcons);
}

void MainController::OnStart() {
    AdsAdmob::Instance->HideBaner();
    Start(CycleFaces());
    rubyText->text = std::to_string(Settings().ruby);
    ShowSoundIcon();
    MyAds::SetRootActive(true);
}

// One press closes one dialog, the first open one in this order. The exit dialog has no test of
// its own, because OnBackButtonClick toggles it: a second press closes it again.
void MainController::OnFrame() {
    if (!Input::BackPressed()) return;
    if (addRubyDialog->object().activeSelf()) return OnAddRubyDialogCloseClick();
    if (noticeDialog->activeSelf()) return OnNoticeDialogCloseClick();
    if (rateDialog->object().activeSelf()) return OnRateDialogCloseClick();
    OnBackButtonClick();
}

Sequence MainController::CycleFaces() {
    while (true) {
        logoIcon->image = faceSeleceted;
        PopIn(logoIcon->object());
        co_await Seconds(5);
        faceSeleceted = DecorRandom().Pick(faceIcons);
    }
}

// Launching.

void MainController::OnPlayButtonClick() {
    Analytics::LogEvent("Game", "GLV", "Click");
    if (LoadingController::HasQuestions()) ShowFreshBanner();
    SoundSingleton::PlayClickSound();
    // The pack is chosen before the round starts, whatever pack was played last.
    LoadingController::SetNormalPack();
    StartRound();
}

void MainController::Play(AdsAll::Game game) {
    LaunchOf(game).Prepare("Click");
    LaunchOf(game).Finish();
}

// The same two steps as Play, half a second apart. Prepare has already asked for the new
// orientation when the wait begins, and the scene loads after it.
Sequence MainController::PlayAfterWait(AdsAll::Game game) {
    LaunchOf(game).Prepare("Click");
    curtain->SetActive(true);
    co_await Seconds(0.5f);
    LaunchOf(game).Finish();
}

// The small buttons.

void MainController::OnVoteButtonClick() {
    SoundSingleton::PlayClickSound();
    rateDialog->Open();
}

void MainController::OnSoundButtonClick() {
    SoundSingleton::PlayClickSound();
    // The flag changes before the calls below, since SaveSound and ShowSoundIcon read the new
    // value.
    Settings().sound = !Settings().sound;
    Sound::Instance->FollowSettings();
    Settings().SaveSound();
    ShowSoundIcon();
}

void MainController::ShowSoundIcon() {
    soundImage->image = Settings().sound ? soundOnSpr : soundOffSpr;
}

void MainController::ShowLeaderBoard() {
    Analytics::LogEvent("UI", "ClickUI", "LeaderBoard");
    GooglePlay::ShowLeaderboar();
}

void MainController::LikePage() {
    Analytics::LogEvent("UI", "ClickUI", "Facebook");
    OpenLink(Setting("makerPage"));
}

void MainController::GoToStore() {
    AdsAll::Instance->GoToStore();
}

void MainController::OnUpgrateDialogUpgradeClick() {
    SoundSingleton::PlayClickSound();
    OpenLink(MyAPIController::UpgradeUrl());
}

void MainController::ChangeBlackScreen() {
    // Presses one to four end here with temmm at 1 to 4; the fifth makes it 5 and goes on. No
    // timer clears the count, so the presses need not be quick.
    if (++temmm <= 4) return;
    temmm = 0;
    AdsAdmob::Instance->HideBaner();
    KeepScreenAwake();
    Scenes::Load("black");
}

}  // namespace shell
