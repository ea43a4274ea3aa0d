/*
 * Slides the menu panel in and out and keeps the pause state that goes with it. The buttons and
 * the back key only flip readyToMove; OnFrame then moves step toward 1 or 0 and places the panel
 * along the curve. During play the menu and the pause flip together, but once EndOfRound has set
 * onlyMenuIsUp the menu moves alone. The ways out of a round pass through LeaveRound before the
 * fader takes over.
 */
#include "games/fruit/round/settings_and_pause_menu.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/render/screen.h"
#include "engine/render/text.h"
#include "games/fruit/effects/freeze_effect.h"
#include "games/fruit/global_value.h"
#include "games/fruit/navigation/screen_fader_singleton.h"
#include "services/social/store.h"

namespace fruit {

using engine::FindTagged;
using engine::Input;
using engine::KeepScreenAwake;
using engine::Lerp;
using engine::Screen;
using engine::Text;
using engine::Time;
using services::OpenStorePage;

namespace {

constexpr float textPeriod = 0.25f;  // seconds
constexpr float resetSeconds = 3.6f;
constexpr float resumedFreezeScale = 0.6f;

}  // namespace

void SettingsAndPauseMenu::OnCreate() {
    instance = this;
    menuScoreField = FindTagged(Tags::playerMenuScoreText)->Get<Text>();
    menuLevelField = FindTagged(Tags::playerMenuLevelText)->Get<Text>();
}

void SettingsAndPauseMenu::OnStart() {
    KeepScreenAwake();
    ShowLabel(Label::pause);
    if (useScreenSizeCalculations) {
        slideToPosition = glm::trunc(Screen::Size() / 2.0f);
        // On a 1080 by 1920 screen the panel slides from (540, -1920) to (540, 960).
        slideFromPosition = {slideToPosition.x, -Screen::Size().y};
    }
    Delay("ZQB_SlowUpdate", textPeriod, &SettingsAndPauseMenu::UpdateUIText, textPeriod);
    SetupAudio();
}

void SettingsAndPauseMenu::OnFrame() {
    const bool isHome = IsIn(FruitScene::home);
    if (MenuBGTint) MenuBGTint->SetActive(!isHome);
    MoveMenuWhenReady();
    // A pause behind the fader would stop the call that lifts it.
    const bool mayPause = !isHome && !theGameIsResetting && !FaderReferenceSetup::IsCovering();
    if (mayPause && Input::BackPressed()) CallPauseAndMenu();
}

void SettingsAndPauseMenu::SetupAudio() {
    // Music is switched on again each time the menu starts, whatever was chosen before.
    Switches().isMusic = true;
    musicOnOffSlider->SetValue(0);
}

void SettingsAndPauseMenu::UpdateUIText() {
    for (const GameModes mode : allModes) {
        if (IsIn(SceneOf(mode))) menuScoreField->text = std::to_string(StoredHighestScore(mode));
    }
    menuLevelField->text = std::to_string(Variables().Level());
}

void SettingsAndPauseMenu::ShowLabel(Label label) {
    pauselable->SetActive(label == Label::pause);
    // This is state as well as display: IsGameOver reads whether this label is active, and the
    // countdown's ticking depends on it.
    gameoverlable->SetActive(label == Label::gameOver);
}

// Sliding.

void SettingsAndPauseMenu::MoveMenuWhenReady() {
    pauseMenu->SetLocalPosition(Lerp(slideFromPosition, slideToPosition, slideCurve(step)));
    // Pausing sets the time scale to 0, so the slide needs unscaled frame time to move while the
    // game stands still. At moveSpeed 1 a full slide takes one second.
    const float distance = (ignoreGameTime ? Time::frame : Time::Delta()) * moveSpeed;
    if (readyToMove) {
        SlideMenuIntoView(distance);
    } else {
        SlideMenuOutOfView(distance);
    }
}

void SettingsAndPauseMenu::SlideMenuIntoView(float distance) {
    tintedColorBG->SetActive(true);
    step = std::min(step + distance, 1.0f);
}

void SettingsAndPauseMenu::SlideMenuOutOfView(float distance) {
    step = std::max(step - distance, 0.0f);
    // The tint stays until the panel is fully out, not just while it is wanted.
    if (step == 0) tintedColorBG->SetActive(false);
}

// Pausing.

void SettingsAndPauseMenu::EndOfRound() {
    ShowLabel(Label::gameOver);
    onlyMenuIsUp = true;
}

void SettingsAndPauseMenu::CallMenuOnly() {
    onlyMenuIsUp = true;
    // A toggle, so a second call would send the menu out again.
    readyToMove = !readyToMove;
}

void SettingsAndPauseMenu::CallPauseAndMenu() {
    if (onlyMenuIsUp) return;
    // Flipped together with isPaused, so that the menu is in view exactly while the game is
    // paused.
    readyToMove = !readyToMove;
    PauseGame();
}

void SettingsAndPauseMenu::PauseGame() {
    isPaused = !isPaused;
    const bool isFrozen = FreezeEffect::instance && FreezeEffect::instance->freezeEffectIsOn;
    // Resuming during a freeze goes back to the slowed 0.6, since full speed would cut the effect
    // short.
    const float resumedScale = isFrozen ? resumedFreezeScale : 1;
    Time::SetScale(isPaused ? 0 : resumedScale);
}

// The buttons.

void SettingsAndPauseMenu::MuteAudio() {
    PlayOwnSound(MASource->object());
    const bool isOn = Switches().isMusic = !Switches().isMusic;
    MASource->SetVolume(isOn ? GameVariables::soundVolume : 0);
    musicOnOffSlider->SetValue(isOn ? 0 : 1);
}

void SettingsAndPauseMenu::FaderReloadLevel() {
    LeaveRound();
    ScreenFaderSingleton::Instance()->FadeAndReloadLevel();
}

void SettingsAndPauseMenu::FaderLoadMainMenu() {
    LeaveRound();
    ScreenFaderSingleton::Instance()->FadeAndLoadMainMenu();
}

void SettingsAndPauseMenu::FaderExitApplication() {
    OpenStorePage();
}

void SettingsAndPauseMenu::LeaveRound() {
    PlayOwnSound(object());
    // Blocks the back key from here on, so that no new pause can begin while the scene is being
    // left.
    TheGameIsResetting();
    // The fader's steps wait in game time and would never come due at a scale of 0.
    if (isPaused) PauseGame();
    onlyMenuIsUp = false;
    // The buttons are pressed with the menu in view, so the flip sends it out.
    readyToMove = !readyToMove;
    Variables().FruitMissed = 0;
}

void SettingsAndPauseMenu::TheGameIsResetting() {
    theGameIsResetting = true;
    Delay("TheGameIsDoneResetting", resetSeconds, &SettingsAndPauseMenu::TheGameIsDoneResetting);
}

void SettingsAndPauseMenu::TheGameIsDoneResetting() {
    theGameIsResetting = false;
    // Undoes any slowdown the old round left behind; the pause label also makes IsGameOver false
    // again.
    Time::SetScale(1);
    ShowLabel(Label::pause);
}

}  // namespace fruit
