// What is shown beside and over the battle: the enemies to come, the lives, the stage, pause and game over.
#pragma once

#include "games/tank/battle/effects.h"
#include "games/tank/gui/emerge.h"

namespace tank {

/// An icon for each enemy that is still to come, as far as there is room.
class Enemies : public Component {
public:
    static constexpr int columns = 5;
    static constexpr int room = 20;

    Image EnemySprite;
    Ref<Text> total;

    void SetCount(int count);

private:
    void OnStart() override { SetCount(room); }
};

/// A number of the side panel, which has only so many digits.
class Readout : public Component {
public:
    Ref<Text> label;

    explicit Readout(int highestShown) : highestShown_(highestShown) {}

    int value() const { return value_; }
    /// A value below 0 is ignored.
    void Set(int value);

private:
    int highestShown_;
    int value_ = 1;
};

/// A player's lives, up to 9 shown.
class PlayerLife : public Readout {
public:
    PlayerLife() : Readout(9) {}
};

/// The stage in play, up to 99 shown.
class LevelNumber : public Readout {
public:
    LevelNumber() : Readout(99) {}
};

/// The pause caption. It fades out and in, each in a second of its own clock, while game time stands still.
class Pause : public FlashSprite {
public:
    Pause() { SpeedFlash = 1; }
};

/// Turns clockwise in steps, whether or not game time runs.
class Rotate : public Component {
public:
    int Speed = 5;  // frames to a step

private:
    void OnFrame() override;

    int frames_ = 0;
};

class GameGUIController : public Component {
public:
    static inline Ref<GameGUIController> Instance;

    Ref<Enemies> UIEnemies;
    PerPlayer<Ref<PlayerLife>> UIPlayerLife;
    Ref<LevelNumber> UILevelNumber;
    Ref<Emerge> UIGameOver;
    PerPlayer<Ref<Emerge>> UIGameOverPlayer;
    Ref<Object> UIPause;

    /// Shows that player's lives display too.
    void SetLifeCount(Block player, int lives);
    void HidePlayer2Life() { UIPlayerLife.Player2->object().SetActive(false); }
    /// The number of lives displays that are shown.
    int GetPlayerCount() const;

    void ShowGameOver() { UIGameOver->Show(); }
    void ShowGameOverPlayer(Block player, Action slidIn) { UIGameOverPlayer[player]->Show(std::move(slidIn)); }
    void HideGameOverPlayer(Block player) { UIGameOverPlayer[player]->object().SetActive(false); }
    /// All that lies over the field.
    void HidePanels();

private:
    void OnCreate() override;
};

}  // namespace tank
