// A player's tank: the block whose cell is its spawn point. It takes hits, comes back, and applies the bonuses.
#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "games/tank/battle/block_controller.h"
#include "games/tank/battle/bonus_controller.h"
#include "games/tank/battle/effects.h"

namespace tank {

class TankPlayerController : public BlockController {
public:
    /// Gives the level, whenever it is set and at every spawn.
    engine::Event<int> UpgradeEvent;
    engine::Template PrefabSpawn;
    engine::Template PrefabShield;
    engine::Template PrefabExplosion;

    using BlockController::BlockController;

    /// Puts the tank at its spawn point, behind a flash.
    void Spawn();

    int Upgrade() const;
    void SetUpgrade(int level);

    void ActiveShield(float seconds);
    void DeactiveShield();

private:
    void OnStart() override { Spawn(); }
    void OnEnable() override { SetLocked(false); }
    void OnTriggerEnter(engine::Collider& other) override;

    /// A hit by the other player holds the tank in place for a while.
    void Lock();
    void SetLocked(bool locked);
    void Die();
    void PickUp(Bonus bonus);

    engine::Ref<ShieldPlayer> shield_;
};

}  // namespace tank
