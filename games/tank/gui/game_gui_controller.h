// What is shown beside and over the battle: the enemies to come, the lives, the stage, pause and game over.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "games/tank/battle/effects.h"
#include "games/tank/gui/emerge.h"
#include "games/tank/players.h"

namespace tank {

/// An icon for each enemy that is still to come, as far as there is room.
class Enemies : public engine::Component {
public:
    static constexpr int columns = 5;
    static constexpr int room = 20;

    engine::Image EnemySprite;
    engine::Ref<engine::Text> total;

    void SetCount(int count);

private:
    void OnStart() override { SetCount(room); }
};

/// A number of the side panel, which has only so many digits.
class Readout : public engine::Component {
public:
    engine::Ref<engine::Text> label;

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
class Rotate : public engine::Component {
public:
    int Speed = 5;  // frames to a step

private:
    void OnFrame() override;

    int frames_ = 0;
};

class GameGUIController : public engine::Component {
public:
    static inline engine::Ref<GameGUIController> Instance;

    engine::Ref<Enemies> UIEnemies;
    PerPlayer<engine::Ref<PlayerLife>> UIPlayerLife;
    engine::Ref<LevelNumber> UILevelNumber;
    engine::Ref<Emerge> UIGameOver;
    PerPlayer<engine::Ref<Emerge>> UIGameOverPlayer;
    engine::Ref<engine::Object> UIPause;

    /// Shows that player's lives display too.
    void SetLifeCount(Block player, int lives);
    void HidePlayer2Life() { UIPlayerLife.Player2->object().SetActive(false); }
    /// The number of lives displays that are shown.
    int GetPlayerCount() const;

    void ShowGameOver() { UIGameOver->Show(); }
    void ShowGameOverPlayer(Block player, engine::Action slidIn) { UIGameOverPlayer[player]->Show(std::move(slidIn)); }
    void HideGameOverPlayer(Block player) { UIGameOverPlayer[player]->object().SetActive(false); }
    /// All that lies over the field.
    void HidePanels();

private:
    void OnCreate() override;
};

}  // namespace tank
