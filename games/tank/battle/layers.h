// The tags, the physics layers and the drawing orders of the battle.
#pragma once

#include "games/tank/common.h"

namespace tank {

namespace tags {
inline constexpr const char* player = "Player";
inline constexpr const char* shield = "Shield";  // a player's tank, while it has one
inline constexpr const char* enemy = "Enemy";
inline constexpr const char* base = "Base";
inline constexpr const char* bullet = "Bullet";
inline constexpr const char* bonus = "Bonus";
}  // namespace tags

struct BattleLayers {
    PerPlayer<Layer> player{Layer("TankPlayer1"), Layer("TankPlayer2")};
    PerPlayer<Layer> playerBullet{Layer("BulletPlayer1"), Layer("BulletPlayer2")};
    Layer enemy{"TankEnemy"};
    Layer enemyBullet{"BulletEnemy"};
    Layer low{"TankLow"};  // what bullets fly over: water, rubble and bonuses
};

inline const BattleLayers& Layers() {
    return RunState<BattleLayers>();
}

/// Sorting orders, from back to front.
namespace orders {
enum : int { ground = -7, bank, floor, rubble, wall, tank, bullet, forest, effect };
}

}  // namespace tank
