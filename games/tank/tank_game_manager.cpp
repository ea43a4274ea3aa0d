/*
 * Drives the game as a chain of sequences, each waiting for a screen or a time before it moves on.
 * StartGame and NextLevel lead to the curtain, behind which the stage is loaded before the battle
 * begins. GameOver leads through the tally and the closing screens back to the menu. Screens
 * report back through one shared flag, set up by WhenFinished and awaited by Finished, so only one
 * screen can be waited for at a time. Reset clears the stage but lets running sequences go on,
 * while Leave stops them first.
 */
#include "games/tank/tank_game_manager.h"

#include <fmt/core.h>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "engine/platform/analytics.h"
#include "engine/platform/prefs.h"
#include "games/tank/audio_manager.h"
#include "games/tank/battle/field_controller.h"
#include "games/tank/battle/spawn_point_enemies.h"
#include "games/tank/consts.h"
#include "games/tank/editor/tank_level_manager.h"
#include "games/tank/gui/end_screens.h"
#include "games/tank/gui/game_gui_controller.h"
#include "games/tank/gui/grid_menu.h"
#include "games/tank/gui/load_level_scene_controller.h"
#include "games/tank/gui/main_menu_controller.h"
#include "games/tank/gui/score_gui_controller.h"
#include "games/tank/players.h"
#include "services/ads/ads_all.h"

namespace tank {

using engine::Action;
using engine::Analytics;
using engine::Prefs;
using engine::RealSeconds;
using engine::Ref;
using engine::Seconds;
using engine::Sequence;
using engine::Time;
using engine::Until;
using engine::Wait;
using services::AdsAll;

namespace {

constexpr const char* maxLevelKey = "max_level";

constexpr const char* AudioStartLevel = "tank/start";
constexpr const char* AudioPause = "tank/pause";
constexpr const char* AudioPlayerLife = "tank/life";

// Seconds.
constexpr float curtainRest = 1;  // before the stage is loaded, and again after
// This and the two times below are waited for in game time. The curtain's rest is in real seconds,
// because the time scale is 0 while the curtain is shown.
constexpr float tallyRest = 1.5f;
constexpr float gameOverPanelTime = 5;
constexpr float finalScreenTime = 3;

}  // namespace

void TankGameManager::OnCreate() {
    instance = this;
    // Kept as the scale to go back to after a pause, in Leave and when this component is
    // destroyed.
    defaultTimeScale_ = Time::Scale();
    for (const Block player : bothPlayers) {
        Records().players[player].ChangeScoreEvent.Add(*this,
                                                       [this, player](int score) { AwardExtraLife(player, score); });
    }
}

void TankGameManager::LoadApplication() {
    Black->SetActive(false);
    Records().HiScore = Prefs::GetCount(GameRecords::hiScoreKey, Consts::DefaultHighScore);
    MainMenuController::Instance->Show(0, 0);
}

int TankGameManager::getMaxLevel() {
    // A stored value below 1 counts as 1, so there is at least one stage to offer.
    return std::max(Prefs::GetCount(maxLevelKey, 1), 1);
}

void TankGameManager::saveMaxLevel(int stage) {
    // Replaying an earlier stage does not lower the record. An equal stage is written too, so the
    // very first start stores 1.
    if (stage >= getMaxLevel()) Prefs::SetInt(maxLevelKey, stage);
}

// Stages.

void TankGameManager::StartGame(bool singlePlayer, Action overlapScreen) {
    AudioManager::EnablePlayerSound(true);
    AudioManager::EnableSecondarySound(true);
    Records().SinglePlayer = singlePlayer;
    for (const Block player : bothPlayers) {
        PlayerData& data = Records().players[player];
        data.SetScore(0);
        data.LifeScore = 0;
        data.Upgrade = 0;
        data.ResetEnemy();
        // Player 2 gets lives even in a single-player game, which is why SetLife looks at
        // SinglePlayer and not just at the other player's lives.
        SetLife(player, startLives[player]);
    }
    // Has to follow the loop, in which SetLife has just set player 2's life count on the GUI.
    if (singlePlayer) GameGUIController::Instance->HidePlayer2Life();
    Reset();
    Start(NextLevelLoadScreen(std::move(overlapScreen)));
}

void TankGameManager::NextLevel(Action overlapScreen) {
    AudioManager::EnablePlayerSound(false);
    Start(ChangeStage(std::move(overlapScreen)));
}

Sequence TankGameManager::ChangeStage(Action overlapScreen) {
    Reset();
    co_await Tally();
    co_await Seconds(tallyRest);
    // Handed on to run once the curtain has closed, so the tally stays in view until it is
    // covered.
    const Action hideScreens(*this, [overlapScreen] {
        overlapScreen();
        ScoreGUIController::Instance->Hide();
    });
    Start(NextLevelLoadScreen(hideScreens));
}

Sequence TankGameManager::NextLevelLoadScreen(Action overlapScreen) {
    phase_ = Phase::opening;
    // The scale is remembered, since it is 0 from here until the curtain has opened again.
    const float timeScale = Time::Scale();
    Time::SetScale(0);
    // The level list still points at the previous stage and moves on only in NextLevel below,
    // hence the 1 added: from 4, the curtain announces stage 5.
    const int stage = TankLevelManager::Instance->LevelNumber() + 1;
    saveMaxLevel(stage);
    Analytics::LogEvent("Game", "PlayTank", fmt::format("Lv:{}", stage));

    LoadLevelSceneController::Instance->Show(stage, WhenFinished());
    co_await Finished();
    // The curtain is closed now, so the old screens can be changed and the stage loaded out of
    // sight.
    overlapScreen();
    co_await RealSeconds(curtainRest);
    TankLevelManager::Instance->NextLevel();
    AudioManager::PlayMainSound(AudioStartLevel);
    co_await RealSeconds(curtainRest);
    LoadLevelSceneController::Instance->Hide(WhenFinished());
    co_await Finished();

    // SetPause does nothing outside this phase, so until now no pause could change the time scale
    // behind the curtain's back.
    phase_ = Phase::battle;
    Time::SetScale(timeScale);
    SpawnPointEnemiesManager::Instance->StartSpawn();
    // The tally of the stage before was given this data, so it is cleared only now that the new
    // stage begins.
    for (const Block player : bothPlayers) Records().players[player].ResetEnemy();
}

Sequence TankGameManager::Tally() {
    phase_ = Phase::results;
    ScoreGUIController::Instance->Show(WhenFinished(), TankLevelManager::Instance->LevelNumber(), Records().players);
    co_await Finished();
}

// The flag is cleared when the handler is made, before the screen receives it, so a screen that
// calls back at once is still noticed by Finished.
Action TankGameManager::WhenFinished() {
    screenFinished_ = false;
    return {*this, [this] { screenFinished_ = true; }};
}

Wait TankGameManager::Finished() {
    return Until([this] { return screenFinished_; });
}

// Lives.

void TankGameManager::SetLife(Block player, int lives) {
    // Compares with the old count, so it must come before the assignment. Losing a life costs the
    // upgrades; gaining one keeps them.
    if (lives < lives_[player]) Records().players[player].Upgrade = 0;
    lives_[player] = lives;

    GameGUIController& gui = *GameGUIController::Instance;
    // At 0 the player is still in the game; only below 0 is he out.
    if (lives >= 0) return gui.SetLifeCount(player, lives);
    // If player 1 drops to -1 while player 2 has 0, only player 1's panel is shown. When player 2
    // drops to -1 as well, the game is over.
    if (Records().SinglePlayer || lives_[OtherPlayer(player)] < 0) return GameOver();
    const auto hide = [player] { GameGUIController::Instance->HideGameOverPlayer(player); };
    // The five seconds start only when the panel calls back. Reset cancels a delay that is still
    // pending.
    gui.ShowGameOverPlayer(player, {*this, [this, hide] { Delay("HideGameOverPlayer", gameOverPanelTime, hide); }});
}

void TankGameManager::AwardExtraLife(Block player, int score) {
    int& lifeScore = Records().players[player].LifeScore;
    if (score - lifeScore < Consts::ScoreForLife) return;
    SetLife(player, lives_[player] + score / Consts::ScoreForLife);
    lifeScore = score;
    AudioManager::PlayMainSound(AudioPlayerLife);
}

// Ways out of a stage.

void TankGameManager::SetPause(bool pause) {
    // The phase is still `battle` while the game over panel is up, so gameOver_ is what keeps a
    // pause out then.
    if (gameOver_ || phase_ != Phase::battle) return;
    if (pause) AudioManager::PlayMainSound(AudioPause);
    Time::SetScale(pause ? 0 : defaultTimeScale_);
    GameGUIController::Instance->UIPause->SetActive(pause);
    pause_ = pause;
}

void TankGameManager::GameOver() {
    // Sets the flag and reads its old value in one step, so further calls do not start a second
    // EndGame.
    if (std::exchange(gameOver_, true)) return;
    AudioManager::EnablePlayerSound(false);
    AudioManager::EnableSecondarySound(false);
    Start(EndGame());
}

Sequence TankGameManager::EndGame() {
    for (const Block player : bothPlayers) {
        // A player may have no tank on the field at this moment, and is then passed over.
        if (const Ref<BlockController> tank = FieldController::Instance->FindBlock(player)) tank->SetEditorMode(true);
    }
    GameGUIController::Instance->ShowGameOver();
    co_await Seconds(gameOverPanelTime);

    Reset();
    AudioManager::EnableSecondarySound(true);
    AdsAll::Instance->ShowInterstitial();
    co_await Tally();
    ScoreGUIController::Instance->Hide();
    FinalScreenController::Instance->Show();
    co_await Seconds(finalScreenTime);
    FinalScreenController::Instance->Hide();

    GameRecords& records = Records();
    const int best = std::max(records.players.Player1.Score(), records.players.Player2.Score());
    // Equalling the high score does not count as a new one.
    if (records.HiScore < best) {
        records.HiScore = best;
        HiScoreGUIController::Instance->Show(best, WhenFinished());
        co_await Finished();
        HiScoreGUIController::Instance->Hide();
    }
    TankLevelManager::Instance->Reset();
    ShowMenu();
}

// Leaves the sequences running, because ChangeStage and EndGame call it from within and go on
// afterwards. The phase, the lives and the time scale are not touched either.
void TankGameManager::Reset() {
    pause_ = false;
    gameOver_ = false;
    CancelDelays();
    SpawnPointEnemiesManager::Instance->Reset();
    GameGUIController::Instance->HidePanels();
    FieldController::Instance->Clear();
}

void TankGameManager::Leave() {
    // Comes first, or a waiting sequence would wake up later and open its next screen over the
    // menu.
    StopSequences();
    Reset();
    // The scale may still be 0 from a pause or from an opening that was just stopped.
    Time::SetScale(defaultTimeScale_);
    AudioManager::Silence();
    GridMenu::Instance->Hide();
    ScoreGUIController::Instance->Hide();
    LoadLevelSceneController::Instance->object().SetActive(false);
    ShowMenu();
}

void TankGameManager::ShowMenu() {
    phase_ = Phase::menu;
    MainMenuController::Instance->Show(Records().players.Player1.Score(), Records().players.Player2.Score());
}

}  // namespace tank
