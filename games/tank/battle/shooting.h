// A tank's gun, and its bullets.
#pragma once

#include <optional>

#include "engine/animation/clip_player.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "games/tank/battle/direction.h"
#include "games/tank/battle/effects.h"
#include "games/tank/kinds.h"

namespace tank {

/// Flies straight, and ends with the frame of its first contact. Whatever it touches in that step reacts by itself.
class BulletController : public IDestroy {
public:
    float SpeedFlight = 0;  // cells per second
    bool ArmorPiercing = false;
    engine::Template PrefabExplosion;

    /// The bullet that the collider belongs to, if it does.
    static engine::Ref<BulletController> Of(const engine::Collider& collider);
    /// The same, unless a tank or the base has taken that bullet's hit already.
    static engine::Ref<BulletController> TakeHit(const engine::Collider& collider);

    Direction DirectionFlight() const { return direction_; }
    void SetDirectionFlight(Direction direction);
    /// The player who fired it; none for an enemy's.
    std::optional<Block> Shooter() const;

private:
    void OnStep() override { object().Translate(VectorOf(direction_) * SpeedFlight * engine::Time::step); }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnLateFrame() override;

    Direction direction_ = Direction::Top;
    bool firstCollision_ = false;
    bool spent_ = false;
    bool leavesExplosion_ = false;
};

class Shooting : public engine::Component {
public:
    struct Parameters {
        float SpeedBullet = 4;   // cells per second
        int MaxBullet = 1;       // alive at once
        float ShotDelay = 0.1f;  // seconds
        bool ArmorPiercing = false;
    };

    engine::Template PrefabBullet;
    Parameters parameters;
    engine::Ref<engine::ClipPlayer> recoil;

    /// Fires if it may, and says whether it did.
    bool RunBullet();

protected:
    void OnCreate() override;

private:
    int bulletsAlive_ = 0;
    std::optional<double> lastShot_;  // game time
};

}  // namespace tank
