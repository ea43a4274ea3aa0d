// The trap platformer's sets of levels, the levels that have rules of their own, and the controls a level gives.
#pragma once

namespace trap {

/// The game's two sets of levels, each with its own progress, which the player knows as worlds.
enum class LevelSet { classic, newWorld };
enum class CurrentControls { normal, underWater, submarine };

/// The indexes of the levels that have rules of their own.
namespace levels {
inline constexpr int firstUnderwater = 5;
inline constexpr int cannon = 6;
inline constexpr int submarineDock = 7;
inline constexpr int descent = 8;
inline constexpr int surfacing = 9;
inline constexpr int firstIce = 10;
inline constexpr int newWorldEnd = 18;
}  // namespace levels

}  // namespace trap
