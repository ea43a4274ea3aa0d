// A tank's gun, and its bullets.
#pragma once

#include "games/tank/battle/direction.h"
#include "games/tank/battle/effects.h"

namespace tank {

/// Flies straight, and ends with the frame of its first contact. Whatever it touches in that step reacts by itself.
class BulletController : public IDestroy {
public:
    float SpeedFlight = 0;  // cells per second
    bool ArmorPiercing = false;
    Template PrefabExplosion;

    /// The bullet that the collider belongs to, if it does.
    static Ref<BulletController> Of(const Collider& collider);
    /// The same, unless a tank or the base has taken that bullet's hit already.
    static Ref<BulletController> TakeHit(const Collider& collider);

    Direction DirectionFlight() const { return direction_; }
    void SetDirectionFlight(Direction direction);
    /// The player who fired it; none for an enemy's.
    std::optional<Block> Shooter() const;

private:
    void OnStep() override { object().Translate(VectorOf(direction_) * SpeedFlight * Time::step); }
    void OnTriggerEnter(Collider& other) override;
    void OnLateFrame() override;

    Direction direction_ = Direction::Top;
    bool firstCollision_ = false;
    bool spent_ = false;
    bool leavesExplosion_ = false;
};

class Shooting : public Component {
public:
    struct Parameters {
        float SpeedBullet = 4;   // cells per second
        int MaxBullet = 1;       // alive at once
        float ShotDelay = 0.1f;  // seconds
        bool ArmorPiercing = false;
    };

    Template PrefabBullet;
    Parameters parameters;
    Ref<ClipPlayer> recoil;

    /// Fires if it may, and says whether it did.
    bool RunBullet();

protected:
    void OnCreate() override;

private:
    int bulletsAlive_ = 0;
    std::optional<double> lastShot_;  // game time
};

}  // namespace tank
