// The cannon, whose bullets rise to the player's height, bristle, and fly to the right.
#pragma once

#include "games/trap/common.h"

namespace trap {

class CannonScript : public Component {
public:
    Ref<Object> player;
    Template bulletToFire;
    // Markers.
    Ref<Object> bulletFirePos;
    Ref<Object> rightMostPos;
    Ref<Object> upMax;
    Ref<Object> downMin;

    void StartShootingCannon() { Delay("FireBullet", 1, &CannonScript::FireBullet, 1.5f); }
    void StopShootingCannon() { Cancel("FireBullet"); }
    void DestroyBullets();

private:
    void FireBullet();
};

class CannonBulletScript : public Component {
public:
    float bulletUpMoveSpeed = 3;
    float bulletMoveRightSpeed = 3.4f;
    float deathRotateSpeed = 500;  // degrees per second
    float offestY = 0;

    void StartMovingUpwards(CannonScript& firedBy);
    void Fall();

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void ResetTarget();
    void TakeOutSpikes();

    Ref<CannonScript> cannon_;
    float targetY = 0;
    bool moveUpwards = false;
    bool moveSideWays = false;
    bool falling = false;
};

/// A feeler ahead of a bullet.
class TellDadToFall : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (Contains(other.object().name, "Brick")) object().parent()->Get<CannonBulletScript>()->Fall();
    }
};

}  // namespace trap
