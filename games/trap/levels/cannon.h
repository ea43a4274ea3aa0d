// The cannon, whose bullets rise to the player's height, bristle, and fly to the right.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "games/trap/helpers.h"

namespace trap {

// Fires bullets on a timer and holds what they need on their way: the player to aim at and the
// markers that bound their path.
class CannonScript : public engine::Component {
public:
    engine::Ref<engine::Object> player;
    engine::Template bulletToFire;
    // Markers.
    engine::Ref<engine::Object> bulletFirePos;
    // A bullet that gets as far as this marker's x falls.
    engine::Ref<engine::Object> rightMostPos;
    // With downMin, limits the height that a bullet aims for.
    engine::Ref<engine::Object> upMax;
    engine::Ref<engine::Object> downMin;

    // Shots come 1, 2.5 and 4 seconds after the start, and so on.
    void StartShootingCannon() { Delay("FireBullet", 1, &CannonScript::FireBullet, 1.5f); }
    // Bullets already fired fly on. DestroyBullets removes them.
    void StopShootingCannon() { Cancel("FireBullet"); }
    void DestroyBullets();

private:
    void FireBullet();
};

class CannonBulletScript : public engine::Component {
public:
    float bulletUpMoveSpeed = 3;
    float bulletMoveRightSpeed = 3.4f;
    float deathRotateSpeed = 500;  // degrees per second
    // Added after the height has been limited, so a value other than 0 can carry a bullet past a
    // marker.
    float offestY = 0;

    void StartMovingUpwards(CannonScript& firedBy);
    void Fall();

private:
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void ResetTarget();
    void TakeOutSpikes();

    // Set by StartMovingUpwards, which has to come before the bullet can aim or fly.
    engine::Ref<CannonScript> cannon_;
    float targetY = 0;
    bool moveUpwards = false;
    bool moveSideWays = false;
    bool falling = false;
};

/// A feeler ahead of a bullet.
class TellDadToFall : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override {
        if (Contains(other.object().name, "Brick")) object().parent()->Get<CannonBulletScript>()->Fall();
    }
};

}  // namespace trap
