/*
 * Takes the player from the menu into a world, through its levels, and back after a death or a
 * restart. The children of `allLevels` are the levels of the current world in order, and
 * `currentLevel` is an index into them, so the two must change together. EnterWorld begins a run
 * and LoadNextLevel moves it on. GameOveGameManager stops play and, after a delay,
 * RestartAtSameLevel resumes it; RestartGameFromStart clears everything back to the menu.
 */
#include "games/trap/trap_game_manager.h"

#include <fmt/core.h>

#include "engine/animation/motions.h"
#include "engine/audio/audio.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/run_state.h"
#include "engine/core/scenes.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "engine/platform/analytics.h"
#include "engine/platform/app_pause.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "engine/platform/reminders.h"
#include "engine/render/camera.h"
#include "games/trap/camera_shake.h"
#include "games/trap/helpers.h"
#include "games/trap/level_sets.h"
#include "games/trap/levels/animation_trigger_manager.h"
#include "games/trap/levels/bombs.h"
#include "games/trap/screens/game_stats_script.h"
#include "games/trap/screens/lives_manager.h"
#include "games/trap/screens/ui_manager.h"
#include "games/trap/sound_manager.h"
#include "services/ads/ads_all.h"
#include "services/messages/text_appear.h"
#include "services/social/reminder.h"

namespace trap {

using engine::Analytics;
using engine::AppPause;
using engine::Camera;
using engine::CancelReminders;
using engine::IsOnline;
using engine::Object;
using engine::Prefs;
using engine::Pulse;
using engine::Ref;
using engine::Reminder;
using engine::RunState;
using engine::Scenes;
using engine::ScheduleReminder;
using engine::Seconds;
using engine::Sequence;
using engine::SetListenerVolume;
using engine::Time;
using engine::Vec2;
using services::AdsAll;
using services::AppReminder;
using services::TextAppear;

namespace {

constexpr float restartDelay = 1;
// An index from 0: the prompt is first tried on entering index 3, which the player sees as level
// 4.
constexpr int lastLevelBeforeRating = 2;
// Three hours, one day, three days, and a little over five days.
constexpr int reminderDelays[] = {10800, 86400, 259200, 459200};  // seconds

void StopShaking() {
    CameraShake::_instance->Stop();
}

}  // namespace

void TrapGameManager::OnCreate() {
    instance = this;
    RunState<AppPause>().changed.Add(*this, &TrapGameManager::OnAppPause);
    const std::vector<Object*> all = allLevels->Children();
    // Play starts at the first level left active in the scene. One must be active: with none, the
    // index would equal the number of children, and OnStart would ask for a child that does not
    // exist.
    currentLevel = static_cast<int>(std::ranges::find_if(all, &Object::activeSelf) - all.begin());
    AnimationTriggerManager::instance->SetPlayer(*playerManager);
    canvas->SetActive(true);
    levelNumberText->text = "1";
    gameRunning = editModeOn || testModeOn;
    player().SetActive(editModeOn);
    if (editModeOn) {
        UIManager::_instance->ToggleMainMenuScreen(false);
        UIManager::_instance->SetGameplayScreen(true);
    }
}

/// Every level begins as its reset leaves it, so that the scene need not say the same again.
void TrapGameManager::OnStart() {
    ResetWorld(LevelSet::classic, *classicWorldParent);
    ResetWorld(LevelSet::newWorld, *newWorldParent);
    // ResetWorld has just hidden every level but the first.
    allLevels->Child(currentLevel).SetActive(true);
}

// Starting.

void TrapGameManager::OnClick10LivesMode() {
    // Spends the permission as it reads it, so a second press does nothing until it is granted
    // again.
    if (std::exchange(canPlay10LivesMode, false)) OnClick1LifeMode();
}

void TrapGameManager::OnClick1LifeMode() {
    UIManager::_instance->GoToMainGameplayScreenFromMainMenuScreen();
}

void TrapGameManager::SetActiveCharacter(int id) {
    for (const Ref<Object>& character : characters) character->SetActive(false);
    LivesManager::instance->SetLivesSprite(id);
    // An id out of range, such as -1, gives the last character.
    playerManager = characters[id >= 0 && id < characterCount ? id : characterCount - 1]->Get<PlayerManager>();
    // The oxygen bar and the level triggers hold on to the player themselves, so each has to be
    // pointed at the new one.
    oxygenBarImage->objectToFollow = player();
    AnimationTriggerManager::instance->SetPlayer(*playerManager);
    player().SetActive(editModeOn);
}

void TrapGameManager::SetupGame(const std::string& type) {
    // Offline, no world is entered; the player gets a floating message instead.
    if (!IsOnline()) {
        const Vec2 place = Camera::ScreenToWorld(offlineMessagePlace);
        return TextAppear::ShowMeesergerText("Connect internet to load level!", place.x, place.y, 0,
                                             TextAppear::COLORRED, TextAppear::MOVE_UP, 3);
    }
    EnterWorld(type == "classic" ? LevelSet::classic : LevelSet::newWorld, 0);
}

void TrapGameManager::TestModePlayLevel(const Object& pressedButton) {
    const TestLevelsData& data = *pressedButton.Get<TestLevelsData>();
    EnterWorld(data.world, data.levelNum);
    playerManager->bombs().StopDroppingBombs();
    playerManager->SwitchControls(data.controls);
}

void TrapGameManager::EnterWorld(LevelSet world, int level) {
    const bool isClassic = world == LevelSet::classic;
    // Must precede StartGame, which starts the tune of the current world.
    currentWorld = world;
    UIManager::_instance->StartGame();
    player().SetActive(true);
    allLevels = isClassic ? classicWorldParent : newWorldParent;
    (isClassic ? newWorldParent : classicWorldParent)->SetActive(false);
    SetCurrentLevel(level);
    // The order matters when `level` is 0: the next line then shows again what this one hides.
    allLevels->Child(0).SetActive(false);
    allLevels->Child(level).SetActive(true);
    allLevels->SetActive(true);
    playerManager->ResetPlayer();
    playerManager->PlaceAt(GetCharacterStartPos());
}

// Going on.

void TrapGameManager::LoadNextLevel() {
    // Cancels the old reminders and sets new ones, so their delays count from the last finished
    // level.
    ScheduleCustom();
    // A player still attached to something in the old level would be hidden along with it below.
    player().SetParent(*playerManager->realParent);
    // There is nothing after the last level, so it stays as it is.
    if (currentLevel == allLevels->childCount() - 1) return;

    dontResetCamera = false;
    playerManager->bombs().StopDroppingBombs();
    // Has to come before SetCurrentLevel, while the index still means the finished level.
    allLevels->Child(currentLevel).SetActive(false);
    SetCurrentLevel(AdvanceProgress());
    Analytics::LogEvent("Level", "level", fmt::format(" {}", currentLevel));
    if (currentWorld == LevelSet::classic) PrepareClassicLevel();
    allLevels->Child(currentLevel).SetActive(true);
    playerManager->PlaceAt(GetCharacterStartPos());
    GameStatsScript::_instance->IncrementLevelOfPlayer();
    StopShaking();
    SoundManager::_instance->PlayEffect("trap/finish");
    Pulse(levelNumberText->object(), 1.3f, 0.5f);  // no bigger, or it hides the level's top
}

/// The index of the level to play next: the saved one, if that is further on.
int TrapGameManager::AdvanceProgress() {
    const char* key = currentWorld == LevelSet::classic ? _savelevel : _savelevelhard;
    // Limited to the last level, so that a larger saved number cannot point past the end.
    const int saved = std::min(Prefs::GetCount(key), allLevels->childCount() - 1);
    // A run begins at level 0, so with 7 saved, finishing level 0 leads straight to 7. Finishing 7
    // then saves 8 and goes there.
    if (currentLevel < saved) return saved;

    const int next = currentLevel + 1;
    Prefs::SetInt(key, next);
    // Kept so that RestartGameFromStart can stop it. It is started on every later advance as well,
    // but CallRateScreen lets the prompt through once.
    if (currentWorld == LevelSet::classic && next > lastLevelBeforeRating) rateTimer_ = Start(CallShowRate());
    return next;
}

void TrapGameManager::PrepareClassicLevel() {
    // The level starts beneath the player's present x, so that placing the player there causes no
    // sideways jump.
    if (currentLevel == levels::descent) SetX(StartPoint(currentLevel), player().position().x);
    // The whole range is tested, not just its first level, because saved progress can bring the
    // player into the middle of it.
    if (currentLevel >= levels::firstUnderwater && currentLevel <= levels::surfacing) {
        playerManager->SwitchControls(CurrentControls::underWater);
    }
    if (currentLevel == levels::firstIce) playerManager->bombs().DestroyBombsAndExplosions();
    if (currentLevel == levels::cannon) playerManager->oxygen().SetOxygen(PlayerOxygenBar::shortBreath);
}

Sequence TrapGameManager::CallShowRate() {
    co_await Seconds(1);
    UIManager::_instance->CallRateScreen();
}

void TrapGameManager::SetCurrentLevel(int levelNum) {
    currentLevel = levelNum;
    // Counted from 0 inside and from 1 on the screen.
    levelNumberText->text = std::to_string(levelNum + 1);
}

void TrapGameManager::W1L78ShowNextLevel() {
    // Crosses into the next level without changing `currentLevel`. The level number and the saved
    // progress stay, a death there leads back to the level before, and LoadNextLevel still counts
    // from that one.
    const int next = currentLevel + 1;
    allLevels->Child(currentLevel).SetActive(false);
    allLevels->Child(next).SetActive(true);
    SetX(StartPoint(next), player().position().x);
    playerManager->PlaceAt(StartPoint(next).position());
}

// Dying and starting again.

void TrapGameManager::GameOveGameManager(float shakeDuration) {
    Analytics::LogEvent("Die", "die", fmt::format(" {}", ++noOfTimesDieBeforeWatchingAd));
    LivesManager::instance->Decrement1Life();
    CameraShake::_instance->shakeDuration = shakeDuration;
    SoundManager::_instance->StopPlayingMainMusic();
    SoundManager::_instance->PlayCharacterActionClip(SoundManager::dieDound);
    // Also silences the walking sound, which SoundManager stops while no game is running.
    gameRunning = false;
    isGameOver = true;
    endSequence->CancelFinalText();
    continueButton->SetActive(true);
    UIManager::_instance->ToggleCommericalBreakPanel(true);
    // The restart waits behind the commercial break panel. RestartGameFromStart cancels it by this
    // name.
    Delay("RestartLevelAfterShowAds", restartDelay, &TrapGameManager::RestartLevelAfterShowAds);
}

void TrapGameManager::GameOverW2EndLevel() {
    continueButton->SetActive(false);
    UIManager::_instance->StartGameOver();
}

void TrapGameManager::RestartLevelAfterShowAds() {
    AdsAll::Instance->ShowInterstitial();
    UIManager::_instance->ToggleCommericalBreakPanel(false);
    RestartAtSameLevel();
}

void TrapGameManager::RestartAtSameLevel() {
    AnimationTriggerManager& events = *AnimationTriggerManager::instance;
    if (IsAt(LevelSet::classic, levels::submarineDock)) {  // the player may have crossed into the descent
        playerManager->SwitchControls(CurrentControls::underWater);
        allLevels->Child(levels::submarineDock).SetActive(true);
        allLevels->Child(levels::descent).SetActive(false);
        SetX(StartPoint(levels::descent), player().position().x);
        // The reset further down covers the current level, which is still the dock, so the descent
        // needs its own.
        events.ResetAll(levels::descent, LevelSet::classic);
    }
    dontResetCamera = false;
    StopShaking();
    events.ResetAll(currentLevel, currentWorld);
    SoundManager::_instance->StartPlayingMainMusic();
    playerManager->ResetPlayer();
    playerManager->PlaceAt(GetCharacterStartPos());
    isGameOver = false;
    gameRunning = true;
    UIManager::_instance->SetGameplayScreen(true);
}

void TrapGameManager::ResetLevel() {
    // Reached after a watched video: the lives are full again, but the level is kept.
    LivesManager::instance->SetLivesToMax();
    UIManager::_instance->ToggleGameOverScreen(false);
    RestartAtSameLevel();
}

void TrapGameManager::RestartGameFromStart() {
    Cancel("RestartLevelAfterShowAds");  // the end room's way to the menu is also a death
    Stop(rateTimer_);                    // the prompt is for play, not for the menu
    StopShaking();
    SoundManager::_instance->StopPlayingMainMusic();
    LivesManager::instance->SetLivesToMax();
    playerManager->ResetPlayer();
    playerManager->onIce = false;
    ResetWorld(LevelSet::classic, *classicWorldParent);
    ResetWorld(LevelSet::newWorld, *newWorldParent);
    AnimationTriggerManager::instance->HideArrow();

    playerManager->SwitchControls(CurrentControls::normal);
    // ResetWorld passes over the first level, so it is shown here.
    classicWorldParent->Child(0).SetActive(true);
    classicWorldParent->SetActive(true);
    newWorldParent->SetActive(false);
    isWatchingAd = gameRunning = isGameOver = dontResetCamera = false;
    canvas->SetActive(true);
    player().SetActive(false);
    SetCurrentLevel(0);
    // Brings back the main menu and also restores the chances to continue.
    UIManager::_instance->SetUpScreens();
    noOfTimesDieBeforeWatchingAd = 0;
}

void TrapGameManager::ResetWorld(LevelSet world, Object& parent) {
    // Starts at 1, leaving the first level neither reset nor hidden. The callers then show the
    // level they need.
    for (int level = 1; level < parent.childCount(); ++level) {
        AnimationTriggerManager::instance->ResetAll(level, world);
        parent.Child(level).SetActive(false);
    }
}

// The device.

void TrapGameManager::ScheduleCustom() {
    // Without this, each finished level would add another four reminders to those still waiting.
    CancelAll();
    for (const int seconds : reminderDelays) ScheduleCustom(seconds);
}

void TrapGameManager::ScheduleCustom(int seconds) {
    Reminder reminder = AppReminder(seconds, "Make your brain exericise with Trap? :)");
    reminder.title = "Are you free? :)";
    reminder.smallIcon = "heart";
    ScheduleReminder(reminder);
}

void TrapGameManager::CancelAll() {
    CancelReminders();
}

void TrapGameManager::OnAppPause(bool paused) {
    // Repeated notices are ignored. A second pause in a row would save the scale of 0 set by the
    // first, and the game would stay frozen on resuming.
    if (usePauseOverride && paused != _isPaused) PauseOverride(paused);
}

void TrapGameManager::PauseOverride(bool pause) {
    _isPaused = pause;
    SetListenerVolume(pause ? 0 : 1);
    // A game that was held already (the pause screen, the rate prompt) stays held on resuming.
    if (pause) scaleBeforePause_ = Time::Scale();
    Time::SetScale(pause ? 0 : scaleBeforePause_);
}

void TrapGameManager::ResetGame() {
    Time::SetScale(1);
    Scenes::Load(0);
}

}  // namespace trap
