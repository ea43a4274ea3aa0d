// What every file of the tank game starts from.
#pragma once

#include "games/tank/kinds.h"
#include "services/common.h"

namespace tank {

using namespace services;

/// The game's named numbers. Times are seconds of game time.
namespace Consts {
inline constexpr int DefaultHighScore = 20000;
inline constexpr int ScoreForLife = 20000;
inline constexpr int PointsBonus = 500;
inline constexpr int MaxLevelUpgradePlayer = 3;
inline constexpr float TimeShieldAfterSpawn = 3;
inline constexpr float TimeShield = 10;
inline constexpr float TimeFreeze = 10;
inline constexpr float TimeShovel = 20;
inline constexpr float TimeLockedMovementPlayer = 5;
inline constexpr float TimeDestroyObjectPoints = 0.5f;

inline constexpr const char* PATH = "Levels";  // the folder's name, among the assets and in the profile
inline constexpr std::string_view EXTENSION = ".lvl";
inline constexpr int LEVEL_CNT = 36;
}  // namespace Consts

/// One T for each of the two players, who are known by the kinds of their tanks.
template <class T>
struct PerPlayer {
    T Player1{};
    T Player2{};

    T& operator[](Block player) { return player == Block::Player2 ? Player2 : Player1; }
    const T& operator[](Block player) const { return player == Block::Player2 ? Player2 : Player1; }
};

inline constexpr std::array bothPlayers{Block::Player1, Block::Player2};

constexpr Block OtherPlayer(Block player) {
    return player == Block::Player1 ? Block::Player2 : Block::Player1;
}

// The players' named input buttons.
inline constexpr PerPlayer<const char*> fireInput{"Player1_Fire", "Player2_Fire"};
inline constexpr PerPlayer<const char*> pauseInput{"Player1_Pause", "Player2_Pause"};

inline bool PauseInputPressed() {
    return Input::Pressed(pauseInput.Player1) || Input::Pressed(pauseInput.Player2);
}

/// The place of a grid's item, for a grid that is centred on x = 0 and fills row by row downward from y = 0.
inline Vec2 GridPlace(int index, int columns, Vec2 spacing) {
    return Vec2{index % columns - (columns - 1) / 2.0, -(index / columns)} * spacing;
}

}  // namespace tank
