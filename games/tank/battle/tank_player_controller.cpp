/*
 * Runs a player's tank through spawning, hits, shields, bonuses and death. Spawn hides the tank
 * behind a flash and brings it back shielded; a deadly hit leads to Die, which hooks the next
 * Spawn to the end of the explosion while lives remain. The object's tag tells whether a shield is
 * up, and OnTriggerEnter relies on it. The upgrade level is kept in the records, and UpgradeEvent
 * passes it to the listeners.
 */
#include "games/tank/battle/tank_player_controller.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "games/tank/audio_manager.h"
#include "games/tank/battle/field_controller.h"
#include "games/tank/battle/layers.h"
#include "games/tank/battle/player_controls.h"
#include "games/tank/consts.h"
#include "games/tank/tank_game_manager.h"

namespace tank {

using engine::Collider;
using engine::Object;
using engine::Ref;

namespace {

constexpr const char* AudioDestroy = "tank/player-down";

}  // namespace

void TankPlayerController::Spawn() {
    if (EditorMode()) return;
    object().SetActive(false);
    object().SetPosition(SpawnPoint());
    // Raised while the tank is still hidden, so hull and gun match the level before it reappears.
    UpgradeEvent.Raise(Upgrade());
    Object& flash = FieldController::Instance->AddOtherObject(PrefabSpawn, SpawnPoint());
    flash.Get<SpawnController>()->DestroyEvent.Add(*this, [this] {
        object().SetActive(true);
        ActiveShield(Consts::TimeShieldAfterSpawn);
    });
}

int TankPlayerController::Upgrade() const {
    return Records().players[TypeItem].Upgrade;
}

void TankPlayerController::SetUpgrade(int level) {
    Records().players[TypeItem].Upgrade = level;
    UpgradeEvent.Raise(level);
}

void TankPlayerController::ActiveShield(float seconds) {
    // An old shield goes first, so times do not add up: a helmet taken 2 s after a spawn gives 10
    // s from then. This call also resets the tag, so the shield's tag must be set after it.
    DeactiveShield();
    object().tag = tags::shield;
    shield_ = object().AddChild("Shield", PrefabShield).Get<ShieldPlayer>();
    shield_->TimeLife = seconds;
    shield_->DestroyEvent.Add(*this, &TankPlayerController::DeactiveShield);
}

void TankPlayerController::DeactiveShield() {
    object().tag = tags::player;
    if (const Ref<ShieldPlayer> shield = std::exchange(shield_, nullptr)) {
        // The event is cleared first, or the old shield's end would call this method again and
        // could take off a new shield that has replaced it.
        shield->ClearEvent();
        shield->object().Destroy();
    }
}

void TankPlayerController::OnTriggerEnter(Collider& other) {
    // Tested before the shield, so a shielded tank can still pick up bonuses.
    if (other.object().tag == tags::bonus) return PickUp(other.object().Get<BonusController>()->Type());
    if (object().tag == tags::shield) return;
    // A player's bullet only locks the tank; an enemy's, which has no shooter, destroys it.
    if (const Ref<BulletController> bullet = BulletController::TakeHit(other)) bullet->Shooter() ? Lock() : Die();
}

void TankPlayerController::Lock() {
    SetLocked(true);
    // A new hit restarts the time: hits at 0 s and 3 s hold the tank until 8 s, where the first
    // timer would have freed it at 5 s.
    Cancel("Unlock");
    Delay("Unlock", Consts::TimeLockedMovementPlayer, [this] { SetLocked(false); });
}

void TankPlayerController::SetLocked(bool locked) {
    object().Get<FlashSprite>()->SetEnabled(locked);
    object().Get<MovementPlayer>()->LockMove = locked;
}

void TankPlayerController::Die() {
    AudioManager::StopSoundPlayer(TypeItem);
    AudioManager::PlaySecondarySound(AudioDestroy);
    object().SetActive(false);
    IDestroy& explosion = Explode(PrefabExplosion, object().position(), ExplosionController::ExplosionType::Object);
    TankGameManager& game = TankGameManager::getInstance();
    game.SetLife(TypeItem, game.Life(TypeItem) - 1);
    // Zero still allows a return, so the number counts the tanks in reserve: going from 1 to 0
    // spawns again, from 0 to -1 does not.
    if (game.Life(TypeItem) >= 0) explosion.DestroyEvent.Add(*this, &TankPlayerController::Spawn);
}

void TankPlayerController::PickUp(Bonus bonus) {
    Records().players[TypeItem].AddScore(Consts::PointsBonus);
    FieldController& field = *FieldController::Instance;
    TankGameManager& game = TankGameManager::getInstance();
    switch (bonus) {
        // At the top level a star leaves the level at 3, though UpgradeEvent is still raised.
        case Bonus::Star: return SetUpgrade(std::min(Upgrade() + 1, Consts::MaxLevelUpgradePlayer));
        case Bonus::Bomb: return field.ExplosionEnemies();
        case Bonus::Helmet: return ActiveShield(Consts::TimeShield);
        case Bonus::Shovel: return field.ProtectBase();
        case Bonus::Life: return game.SetLife(TypeItem, game.Life(TypeItem) + 1);
        case Bonus::Time: return field.FreezedEnemies();
    }
}

}  // namespace tank
