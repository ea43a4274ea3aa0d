// The tank game's named numbers. Times are seconds of game time.
#pragma once

#include <string_view>

namespace tank::Consts {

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

}  // namespace tank::Consts
