// The tank game's two players: what each of them has, and their input buttons.
#pragma once

#include <array>

#include "engine/platform/input.h"
#include "games/tank/kinds.h"

namespace tank {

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
    return engine::Input::Pressed(pauseInput.Player1) || engine::Input::Pressed(pauseInput.Player2);
}

}  // namespace tank
