/*
 * Handles an enemy tank's hits, its end and its freezing. A hit takes one off the armour and makes
 * the tank drop a bonus that it carries. If armour is left, an event makes MovementEnemy flash the
 * hull; otherwise the tank explodes and the player who fired is credited. Driving and firing both
 * ask at each step whether the enemies are frozen.
 */
#include "games/tank/battle/enemy_controller.h"

#include "engine/animation/tween.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "games/tank/audio_manager.h"
#include "games/tank/battle/field_controller.h"
#include "games/tank/player_data.h"

namespace tank {

using engine::Animate;
using engine::Collider;
using engine::Ref;

namespace {

constexpr int fireOdds = 32;  // in each step

constexpr const char* AudioDestroy = "tank/enemy-down";
constexpr const char* AudioBonus = "tank/drop";
constexpr const char* AudioArmor = "tank/armor";

}  // namespace

bool EnemyController::IsFreezed() const {
    return FieldController::Instance->AreEnemiesFreezed();
}

void EnemyController::OnEnable() {
    // A tank that arrives with a bonus removes the one still lying on the field.
    if (IsBonus()) FieldController::Instance->SetBonus(nullptr);
}

void EnemyController::OnTriggerEnter(Collider& other) {
    const Ref<BulletController> bullet = BulletController::TakeHit(other);
    if (!bullet) return;
    --Armor;
    if (IsBonus()) {
        DropBonus();
    } else if (Armor > 0) {
        AudioManager::PlaySecondarySound(AudioArmor);
    }
    // With Armor at 4, the first hit leaves 3 and raises 2. The last hit raises nothing and goes
    // on to the explosion.
    if (Armor > 0) return ChangedArmorEvent.Raise(Armor - 1);

    Explosion(true);
    // There is no shooter to credit when the bullet is not a player's.
    if (const std::optional<Block> player = bullet->Shooter()) Records().players[*player].AddPoint(Type, Points);
}

void EnemyController::DropBonus() {
    AudioManager::PlaySecondarySound(AudioBonus);
    SetBonus(false);
    FieldController& field = *FieldController::Instance;
    field.SetBonus(field.AddOtherObject(PrefabBonus, field.GetBonusRandomPosition()));
}

void EnemyController::Explosion(bool visiblePoint) {
    // The tank stays in existence, inactive, until its explosion ends, and a second call in that
    // time must not start another.
    if (!object().active()) return;
    AudioManager::PlaySecondarySound(AudioDestroy);
    object().SetActive(false);
    IDestroy& explosion = Explode(PrefabExplosion, object().position(), ExplosionController::ExplosionType::Object);
    // The handler still needs the tank's position and picture of points, so the tank is destroyed
    // only here, and its own DestroyEvent follows the explosion.
    explosion.DestroyEvent.Add(*this, [this, visiblePoint] {
        if (visiblePoint) ShowPoints(SpritePoints, object().position());
        object().Destroy();
    });
}

void MovementEnemy::OnStep() {
    const bool frozen = enemy->IsFreezed();
    animator->SetEnabled(!frozen);
    enemy->BonusAnimation->SetEnabled(!frozen);
    frost->SetActive(frozen);
    if (!frozen) Move();
}

void MovementEnemy::ShowDamage(int level) {
    constexpr float flashSeconds = 0.25f;
    SetAnimationsLevel(level);
    Animate(hull->object(), flashSeconds, [&sprite = *hull](float share) { sprite.flash = 1 - share; });
}

void ShootingEnemy::OnStep() {
    if (!enemy->IsFreezed() && OneIn(fireOdds)) RunBullet();
}

}  // namespace tank
