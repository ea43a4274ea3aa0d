// The tags, the physics layers and the drawing orders of the battle.
#pragma once

#include "engine/core/layer.h"
#include "engine/core/run_state.h"
#include "games/tank/players.h"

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
    PerPlayer<engine::Layer> player{engine::Layer("TankPlayer1"), engine::Layer("TankPlayer2")};
    PerPlayer<engine::Layer> playerBullet{engine::Layer("BulletPlayer1"), engine::Layer("BulletPlayer2")};
    engine::Layer enemy{"TankEnemy"};
    engine::Layer enemyBullet{"BulletEnemy"};
    engine::Layer low{"TankLow"};  // what bullets fly over: water, rubble and bonuses
};

inline const BattleLayers& Layers() {
    return engine::RunState<BattleLayers>();
}

/// Sorting orders, from back to front.
namespace orders {
enum : int { ground = -7, bank, floor, rubble, wall, tank, bullet, forest, effect };
}

}  // namespace tank
