/*
 * Drops bombs on a repeating timer and turns their hits into explosions. DropBomb spawns a bomb
 * and tells it who dropped it. On touching an obstacle, a spike ball or a wall, the bomb calls
 * InstantiateExplosion on that dropper and destroys itself.
 */
#include "games/trap/levels/bombs.h"

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "games/trap/sound_manager.h"
#include "games/trap/tags.h"

namespace trap {

using engine::Collider;
using engine::Spawn;
using engine::Vec2;

namespace {

constexpr float bombSeconds = 3;
constexpr float explosionSeconds = 5;

}  // namespace

void DropBombs::StartDropping(float firstAfter) {
    // Ends a rhythm that is still running, so that a new start counts from its own first delay.
    Cancel("DropBomb");
    dropBombs = true;
    // With a first delay of 1.2 the bombs fall at 1.2, 2.7 and 4.2 seconds.
    Delay("DropBomb", firstAfter, &DropBombs::DropBomb, period);
}

void DropBombs::StopDroppingBombs() {
    Cancel("DropBomb");
    dropBombs = false;
}

void DropBombs::DropBomb() {
    Spawn(bombPrefab, Vec2{bombDropPos->position()}, bombParent).Get<BombScript>()->Setup(*this);
    SoundManager::_instance->PlayEffect("trap/drop");
}

void DropBombs::InstantiateExplosion(Vec2 position) {
    // Bombs still in the air after StopDroppingBombs vanish on impact without blast or sound.
    if (!dropBombs) return;
    Spawn(explosionPrefab, position, explosionParent).Destroy(explosionSeconds);
    SoundManager::_instance->PlayEffect("trap/boom");
}

void DropBombs::DestroyBombsAndExplosions() {
    explosionParent->DestroyChildren();
    bombParent->DestroyChildren();
}

void DropBombs::DeactivateBombs() {
    explosionParent->SetActive(false);
    bombParent->SetActive(false);
}

void BombScript::Setup(DropBombs& dropper) {
    dropBombsScript = dropper;
    // Clears away a bomb that hits nothing. At 3.6 units per second it has fallen about 10.8 units
    // by then.
    object().Destroy(bombSeconds);
}

void BombScript::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.object().tag;
    if (tag != tags::obstacle && tag != tags::spikeBall && tag != tags::wall) return;
    dropBombsScript->InstantiateExplosion(object().position());
    object().SetActive(false);  // one explosion, however much it has hit
    object().Destroy();
}

}  // namespace trap
