// What a cut does to a banana or a bomb.
#pragma once

#include "games/fruit/global_value.h"
#include "games/fruit/launching/fruit_launcher.h"

namespace fruit {

class DestroyBombOrPowerUp : public Component {
public:
    ObjectType oType = ObjectType::TwoTimesScoreBanana;
    // The burst of each type. An object needs only its own.
    Template twoTimesScoreParticleEffect, frenzyParticleEffect, freezeParticleEffect;
    Template minusTenParticleEffect, gameOverBombParticleEffect;
    // And the debris of a bomb.
    Template minusTenBombGibs, gameOverBombGibs;

    void ActivateDestructionPerObjecType();

private:
    void OnEnable() override { PlayOwnSound(object()); }

    void TwoTimesScoreBananaDestroy();
    void FenzyBananaDestroy();
    void FreezeBananaDestroy();
    void MinusTenPointsBombDestroy();
    void GameOverBombDestroy();
    void Burst(const Template& burst);
    void Explode(const Template& gibs, const Template& burst);
    void ExplosionBlastForce();
};

}  // namespace fruit
