// The flow of a game: from the menu through the stages, with their lives and tallies, to game over.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "games/tank/player_data.h"
#include "games/tank/players.h"

namespace tank {

class TankGameManager : public engine::Component {
public:
    enum class Phase { menu, opening, battle, results };

    static TankGameManager& getInstance() { return *instance; }

    engine::Ref<engine::Object> Black;  // covers the screen until the GUI scene is there
    PerPlayer<int> startLives{2, 2};

    void LoadApplication();
    /// Opens the stage after the one that the level list points to. `overlapScreen` runs once the curtain has closed.
    void StartGame(bool singlePlayer, engine::Action overlapScreen);
    /// Ends the stage with the tally, and opens the next.
    void NextLevel(engine::Action overlapScreen = {});
    void GameOver();
    /// Clears the stage.
    void Reset();
    /// Drops whatever is going on, and shows the menu.
    void Leave();

    Phase phase() const { return phase_; }
    bool isGameOver() const { return gameOver_; }

    /// Below 0, the player is out.
    int Life(Block player) const { return lives_[player]; }
    void SetLife(Block player, int lives);

    bool Pause() const { return pause_; }
    void SetPause(bool pause);
    void TogglePause() { SetPause(!pause_); }

    /// The highest stage that was ever started.
    static int getMaxLevel();
    static void saveMaxLevel(int stage);

private:
    static inline engine::Ref<TankGameManager> instance;

    void OnCreate() override;
    void OnDestroy() override { engine::Time::SetScale(defaultTimeScale_); }

    void AwardExtraLife(Block player, int score);
    void ShowMenu();

    engine::Sequence ChangeStage(engine::Action overlapScreen);
    engine::Sequence NextLevelLoadScreen(engine::Action overlapScreen);
    engine::Sequence EndGame();
    engine::Sequence Tally();

    /// A handler to give to a screen, and the wait until the screen has called it.
    engine::Action WhenFinished();
    engine::Wait Finished();

    Phase phase_ = Phase::menu;
    PerPlayer<int> lives_;
    float defaultTimeScale_ = 1;
    bool pause_ = false;
    bool gameOver_ = false;
    bool screenFinished_ = false;
};

}  // namespace tank
