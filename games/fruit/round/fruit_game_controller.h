// Runs one round: starts it, keeps the launchers going, and ends it on the third miss or when the time is up.
#pragma once

#include <array>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "engine/render/text.h"
#include "games/fruit/game_variables.h"
#include "games/fruit/round/countdown_timer.h"

namespace fruit {

class FruitGameController : public engine::Component {
public:
    static constexpr int missesAllowed = 3;
    static constexpr float startWait = 3.5f;  // seconds before a timed round
    static constexpr float arcadeSeconds = 60;
    static constexpr float relaxSeconds = 90;
    static inline engine::Ref<FruitGameController> GameControllerInstance;

    GameModes gameModes = GameModes::Classic;
    engine::Ref<engine::Object> gameOverPanel;
    std::array<engine::Ref<engine::Object>, missesAllowed> blueXClassicMode;  // the miss marks, empty
    std::array<engine::Ref<engine::Object>, missesAllowed> redXClassicMode;   // and used
    engine::Ref<engine::Text> classicText, arcadeText, relaxText;
    engine::Ref<engine::Text> classicHighestText, arcadeHighestText, relaxHighestText;
    engine::Ref<engine::Object> slicerGO;
    engine::Ref<engine::AudioSource> aSource;  // the sound of a miss
    float waitForMenuAtEnd = 2;                // seconds
    /// With the round's score, and whether that is a new best.
    engine::Event<int, bool> ended;

    bool gameHasStarted = false;
    bool gameIsRunning = true;

    /// The live round's mode.
    static GameModes Mode() { return GameControllerInstance->gameModes; }
    engine::Ref<engine::Text>& ScoreText(GameModes mode) { return ByMode(mode, classicText, arcadeText, relaxText); }
    engine::Ref<engine::Text>& HighestText(GameModes mode) {
        return ByMode(mode, classicHighestText, arcadeHighestText, relaxHighestText);
    }

    void StartClassicModeGame(bool hasTimer, float gameTime);
    void StartArcadeModeGame(bool hasTimer, float gameTime) { StartGame(hasTimer, gameTime); }
    void StartRelaxModeGame(bool hasTimer, float gameTime) { StartGame(hasTimer, gameTime); }

    // After these two the round ends on the next frame.
    void TakeFruitAndEndGame();
    void ZeroGameTimeAndEndGame();
    void StopTime() { engine::Time::SetScale(0); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    engine::Sequence StartRound();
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
