/*
 * Takes one round from its start to the game-over menu. OnFrame watches the misses or the clock
 * and otherwise drives the launchers, while a slower repeating delay refreshes the score texts.
 * When the limit is reached EndRound saves the results, tells the listeners and clears
 * gameIsRunning, which stops both the watching and the refreshing.
 */
#include "games/fruit/round/fruit_game_controller.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/platform/prefs.h"
#include "games/fruit/global_value.h"
#include "games/fruit/launching/launcher_controller.h"
#include "games/fruit/round/settings_and_pause_menu.h"
#include "services/ads/ads_all.h"

namespace fruit {

using engine::Object;
using engine::Prefs;
using engine::Ref;
using engine::Seconds;
using engine::Sequence;
using services::AdsAll;

namespace {

constexpr float textPeriod = 0.33f;  // seconds
constexpr float timeUp = 0.01f;
// Any number from missesAllowed up ends a Classic round; ShowMisses caps the count, so the surplus
// never indexes past the three marks.
constexpr int missesForABomb = 5;

Sequence OfferInterstitial(float afterSeconds) {
    co_await Seconds(afterSeconds);
    AdsAll::Instance->ShowInterstitial();
}

}  // namespace

void FruitGameController::OnCreate() {
    GameControllerInstance = this;
    gameOverPanel->SetActive(false);
}

void FruitGameController::OnEnable() {
    GameVariables& variables = Variables();
    variables.FruitMissed = 0;
    variables.ZeroScores();
    variables.splatterQuadSpawnDistance = GameVariables::firstSplatterDepth;
    // A round that was left half-way may have stored a best score, which a lower one must not replace.
    variables.HighestScore(gameModes) = StoredHighestScore(gameModes);
}

void FruitGameController::OnStart() {
    Start(OfferInterstitial(0.5f));
    Start(StartRound());
    const auto update = [this] {
        if (gameIsRunning) UpdateUIText();
    };
    Delay("ZQB_SlowUpdate", textPeriod, update, textPeriod);
}

void FruitGameController::OnFrame() {
    if (gameIsRunning) MonitorGameState();
}

Sequence FruitGameController::StartRound() {
    // Classic begins at once and has no clock; the other modes wait out startWait first.
    if (gameModes == GameModes::Classic) {
        StartClassicModeGame(false, 0);
        for (const Ref<Object>& mark : blueXClassicMode) mark->SetActive(true);
        co_return;
    }
    co_await Seconds(startWait);
    // Drops whatever was scored during the wait, so that only the timed part counts.
    Variables().Score(gameModes) = 0;
    if (gameModes == GameModes::Arcade) {
        StartArcadeModeGame(true, arcadeSeconds);
    } else {
        StartRelaxModeGame(true, relaxSeconds);
    }
}

void FruitGameController::StartClassicModeGame(bool hasTimer, float gameTime) {
    StartGame(hasTimer, gameTime);
    // No timer was started, so the clock counts as stopped and its text is hidden.
    roundTimer().DisableTimerText();
}

void FruitGameController::StartGame(bool hasTimer, float gameTime) {
    // The clock is set before gameHasStarted, which lets MonitorGameState trust timeLeft.
    if (hasTimer) roundTimer().StartTimer(gameTime);
    gameHasStarted = true;
}

void FruitGameController::TakeFruitAndEndGame() {
    Variables().FruitMissed = missesForABomb;
    if (gameModes == GameModes::Classic) slicerGO->SetActive(false);
}

void FruitGameController::ZeroGameTimeAndEndGame() {
    roundTimer().timeLeft = 0;
    slicerGO->SetActive(false);
}

void FruitGameController::MonitorGameState() {
    const bool isClassic = gameModes == GameModes::Classic;
    // Comes before the test for the end, or the last miss would never get its red mark.
    if (isClassic) ShowMisses();
    // Until the round starts timeLeft is still 0, so without gameHasStarted a timed round would
    // end on its first frame.
    if (isClassic ? Variables().FruitMissed >= missesAllowed : gameHasStarted && roundTimer().timeLeft <= timeUp) {
        EndRound();
    } else {
        LauncherController::LaunchControllerInstance->ReduceLaunchTimersAndLaunchObjects();
    }
}

// Several may come in one frame: two fruit that fall together, or a bomb.
void FruitGameController::ShowMisses() {
    // With one mark shown and a count of 5, the loop turns marks 1 and 2 and stops at 3.
    for (; missesShown_ < std::min(Variables().FruitMissed, missesAllowed); ++missesShown_) {
        PlayOwnSoundIfIdle(aSource->object());
        blueXClassicMode[missesShown_]->SetActive(false);
        redXClassicMode[missesShown_]->SetActive(true);
    }
}

void FruitGameController::EndRound() {
    gameOverPanel->SetActive(true);
    // By default the menu comes in after 2 s, and the offer follows half a second later.
    Start(OfferInterstitial(2.5f));
    slicerGO->SetActive(false);
    SettingsAndPauseMenu::instance->EndOfRound();
    Delay("LocalPauseAndSettingsMenuCall", waitForMenuAtEnd, &FruitGameController::LocalPauseAndSettingsMenuCall);

    const int score = Variables().Score(gameModes);
    // Compared before UpdateHighestScore overwrites the old best. Equalling it is not a new best.
    const bool isBest = score > Variables().HighestScore(gameModes);
    // Must precede UpdateUIText, which shows the stored best score.
    if (isBest) UpdateHighestScore(score);
    UpdatePlayerExperienceAndLevel(score);
    UpdateUIText();  // the last cuts have come since the last update
    gameIsRunning = false;
    // Raised last, so listeners find the scores and experience already saved.
    ended.Raise(score, isBest);
}

void FruitGameController::LocalPauseAndSettingsMenuCall() {
    SettingsAndPauseMenu::instance->CallMenuOnly();
}

void FruitGameController::UpdateUIText() {
    for (const GameModes mode : allModes) {
        ScoreText(mode)->text = std::to_string(Variables().Score(mode));
        HighestText(mode)->text = std::to_string(StoredHighestScore(mode));
    }
}

void FruitGameController::UpdateHighestScore(int amt) {
    Variables().HighestScore(gameModes) = amt;
    Prefs::SetInt(HighestScoreKey(gameModes), Variables().Score(gameModes));
}

void FruitGameController::UpdatePlayerExperienceAndLevel(int fruitDestroyed) {
    // Experience adds up over rounds, and the new total is what gets stored, not the round's
    // share.
    Variables().Experience += fruitDestroyed;
    Prefs::SetInt(Tags::experience, Variables().Experience);
}

}  // namespace fruit
