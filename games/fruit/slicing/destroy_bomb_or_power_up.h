// What a cut does to a banana or a bomb.
#pragma once

#include "games/fruit/global_value.h"
#include "games/fruit/launching/fruit_launcher.h"

namespace fruit {

class DestroyBombOrPowerUp : public Component {
public:
    ObjectType oType = ObjectType::TwoTimesScoreBanana;
    Template particleEffect;
    Template bombGibs;  // only for a bomb

    void ActivateDestructionPerObjecType();

private:
    void OnEnable() override { PlayOwnSound(object()); }

    void TwoTimesScoreBananaDestroy();
    void FenzyBananaDestroy();
    void FreezeBananaDestroy();
    void MinusTenPointsBombDestroy();
    void GameOverBombDestroy();
    void Explode();
    void ExplosionBlastForce();
};

}  // namespace fruit
