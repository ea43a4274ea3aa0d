/*
 * Fires bullets and ends them after a contact. RunBullet checks the gun's limits, creates a bullet
 * with the current parameters and counts it until its DestroyEvent. A contact only marks the
 * bullet as spent, and OnLateFrame removes it, so the objects it touched can still question it
 * through TakeHit.
 */
#include "games/tank/battle/shooting.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "games/tank/battle/field_controller.h"
#include "games/tank/battle/layers.h"
#include "games/tank/battle/movement.h"
#include "games/tank/players.h"

namespace tank {

using engine::Collider;
using engine::Log;
using engine::Ref;
using engine::Time;
using engine::Vec2;

Ref<BulletController> BulletController::Of(const Collider& collider) {
    return collider.object().tag == tags::bullet ? collider.object().Get<BulletController>() : nullptr;
}

Ref<BulletController> BulletController::TakeHit(const Collider& collider) {
    const Ref<BulletController> bullet = Of(collider);
    // The exchange marks the hit as taken, so only the first caller gets the bullet. A second tank
    // touched by the same bullet gets null and stays unharmed.
    return bullet && !std::exchange(bullet->firstCollision_, true) ? bullet : nullptr;
}

void BulletController::SetDirectionFlight(Direction direction) {
    direction_ = direction;
    object().SetRotation(DegreesOf(direction));
}

std::optional<Block> BulletController::Shooter() const {
    for (const Block player : bothPlayers) {
        // The shooter is not stored but read from the bullet's layer, so the layer must stay that
        // of the player who fired.
        if (object().layer() == Layers().playerBullet[player]) return player;
    }
    return std::nullopt;
}

void BulletController::OnTriggerEnter(Collider& other) {
    constexpr std::array absorbing{tags::player, tags::enemy, tags::shield, tags::base, tags::bullet};
    spent_ = true;
    // The bullet leaves its own explosion only on something with none of these tags. A player's
    // tank that dies, for instance, makes one itself in Die.
    leavesExplosion_ = std::ranges::none_of(absorbing, [&other](const char* tag) { return other.object().tag == tag; });
}

void BulletController::OnLateFrame() {
    if (!spent_) return;
    object().Destroy();
    if (leavesExplosion_) Explode(PrefabExplosion, object().position(), ExplosionController::ExplosionType::Bullet);
}

void Shooting::OnCreate() {
    // RunBullet takes its direction from Movement without a check, so a gun without one is
    // switched off here.
    if (object().Get<Movement>()) return;
    Log("Not find Ironwarden.IDirection component. Disable.");
    SetEnabled(false);
}

bool Shooting::RunBullet() {
    constexpr float muzzle = 0.4f;  // cells ahead of the tank's centre
    if (bulletsAlive_ >= parameters.MaxBullet) return false;
    // Before the first shot lastShot_ is empty, so that shot need not wait. Afterwards the delay
    // holds even if the bullet is already gone: 0.1 s allows at most ten shots a second.
    if (lastShot_ && !Time::Reached(Time::Now(), *lastShot_ + parameters.ShotDelay)) return false;

    const Direction direction = object().Get<Movement>()->CurrentDirection;
    const Vec2 position = Vec2{object().position()} + VectorOf(direction) * muzzle;
    auto& bullet = *FieldController::Instance->AddOtherObject(PrefabBullet, position).Get<BulletController>();
    // Pairs with the increment below. Without it the gun would fall silent for good after
    // MaxBullet shots.
    bullet.DestroyEvent.Add(*this, [this] { --bulletsAlive_; });
    // The values are copied into the bullet, so a later upgrade does not change one in flight.
    bullet.SpeedFlight = parameters.SpeedBullet;
    bullet.ArmorPiercing = parameters.ArmorPiercing;
    bullet.SetDirectionFlight(direction);
    ++bulletsAlive_;
    lastShot_ = Time::Now();
    recoil->Play();
    return true;
}

}  // namespace tank
