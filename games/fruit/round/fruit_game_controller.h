// Runs one round: starts it, keeps the launchers going, and ends it on the third miss or when the time is up.
#pragma once

#include "games/fruit/game_variables.h"
#include "games/fruit/round/countdown_timer.h"

namespace fruit {

class FruitGameController : public Component {
public:
    static constexpr int missesAllowed = 3;
    static constexpr float startWait = 3.5f;  // seconds before a timed round
    static constexpr float arcadeSeconds = 60;
    static constexpr float relaxSeconds = 90;
    static inline Ref<FruitGameController> GameControllerInstance;

    GameModes gameModes = GameModes::Classic;
    Ref<Object> gameOverPanel;
    std::array<Ref<Object>, missesAllowed> blueXClassicMode;  // the miss marks, empty
    std::array<Ref<Object>, missesAllowed> redXClassicMode;   // and used
    Ref<Text> classicText, arcadeText, relaxText;
    Ref<Text> classicHighestText, arcadeHighestText, relaxHighestText;
    Ref<Object> slicerGO;
    Ref<AudioSource> aSource;    // the sound of a miss
    float waitForMenuAtEnd = 2;  // seconds
    /// With the round's score, and whether that is a new best.
    Event<int, bool> ended;

    bool gameHasStarted = false;
    bool gameIsRunning = true;

    /// The live round's mode.
    static GameModes Mode() { return GameControllerInstance->gameModes; }
    Ref<Text>& ScoreText(GameModes mode) { return ByMode(mode, classicText, arcadeText, relaxText); }
    Ref<Text>& HighestText(GameModes mode) {
        return ByMode(mode, classicHighestText, arcadeHighestText, relaxHighestText);
    }

    void StartClassicModeGame(bool hasTimer, float gameTime);
    void StartArcadeModeGame(bool hasTimer, float gameTime) { StartGame(hasTimer, gameTime); }
    void StartRelaxModeGame(bool hasTimer, float gameTime) { StartGame(hasTimer, gameTime); }

    // After these two the round ends on the next frame.
    void TakeFruitAndEndGame();
    void ZeroGameTimeAndEndGame();
    void StopTime() { Time::SetScale(0); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    Sequence StartRound();
    void StartGame(bool hasTimer, float gameTime);
    void MonitorGameState();
    void ShowMisses();
    void EndRound();
    void LocalPauseAndSettingsMenuCall();
    void UpdateUIText();
    void UpdateHighestScore(int amt);
    void UpdatePlayerExperienceAndLevel(int fruitDestroyed);
    CountdownTimer& roundTimer() const { return *object().Get<CountdownTimer>(); }

    int missesShown_ = 0;
};

}  // namespace fruit
