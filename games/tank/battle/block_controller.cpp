/*
 * Counts down the pieces of a block, and plays out the end of the base. A block subscribes to the
 * end of each piece at its start and goes with the last, while the base swaps its picture at a hit
 * and ends the game.
 */
#include "games/tank/battle/block_controller.h"

#include "engine/physics/collider.h"
#include "games/tank/audio_manager.h"
#include "games/tank/battle/shooting.h"
#include "games/tank/tank_game_manager.h"

namespace tank {

using engine::BoxCollider;
using engine::Collider;

namespace {

constexpr const char* AudioDestroy1 = "tank/player-down";
constexpr const char* AudioDestroy2 = "tank/base-down";

}  // namespace

void BlockController::SetEditorMode(bool editorMode) {
    editorMode_ = editorMode;
    if (animator) animator->SetEnabled(!editorMode);
}

void BlockController::OnStart() {
    for (IDestroy* piece : object().GetAllBelow<IDestroy>()) {
        ++piecesAlive_;
        piece->DestroyEvent.Add(*this, [this] {
            if (--piecesAlive_ == 0) object().Destroy();
        });
    }
}

void BaseController::OnTriggerEnter(Collider& other) {
    if (!BulletController::TakeHit(other)) return;
    AudioManager::PlaySecondarySound(AudioDestroy1);
    AudioManager::PlaySecondarySound(AudioDestroy2);
    Whole->SetActive(false);
    Destroyed->SetActive(true);
    // Without this, a later bullet would set off the sounds, the explosion and GameOver again.
    object().Get<BoxCollider>()->SetEnabled(false);
    Explode(PrefabExplosion, object().position(), ExplosionController::ExplosionType::Object);
    TankGameManager::getInstance().GameOver();
}

}  // namespace tank
