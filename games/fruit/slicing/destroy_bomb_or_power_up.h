// What a cut does to a banana or a bomb.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "games/fruit/global_value.h"
#include "games/fruit/launching/fruit_launcher.h"

namespace fruit {

class DestroyBombOrPowerUp : public engine::Component {
public:
    ObjectType oType = ObjectType::TwoTimesScoreBanana;
    // The burst of each type. An object needs only its own.
    engine::Template twoTimesScoreParticleEffect, frenzyParticleEffect, freezeParticleEffect;
    engine::Template minusTenParticleEffect, gameOverBombParticleEffect;
    // And the debris of a bomb.
    engine::Template minusTenBombGibs, gameOverBombGibs;

    void ActivateDestructionPerObjecType();

private:
    void OnEnable() override { PlayOwnSound(object()); }

    void TwoTimesScoreBananaDestroy();
    void FenzyBananaDestroy();
    void FreezeBananaDestroy();
    void MinusTenPointsBombDestroy();
    void GameOverBombDestroy();
    void Burst(const engine::Template& burst);
    void Explode(const engine::Template& gibs, const engine::Template& burst);
    void ExplosionBlastForce();
};

}  // namespace fruit
