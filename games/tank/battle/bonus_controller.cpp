/*
 * Draws a kind whenever the bonus is enabled, and answers a player's touch with a sound, points
 * and its own end.
 */
#include "games/tank/battle/bonus_controller.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "games/tank/audio_manager.h"
#include "games/tank/battle/effects.h"
#include "games/tank/battle/layers.h"

namespace tank {

using engine::Collider;
using engine::Random;

namespace {

constexpr int lots = 8;  // two more than there are kinds, so that Star and Bomb come twice as often

constexpr const char* AudioPickUp = "tank/pick-up";
constexpr const char* AudioLife = "tank/life";

}  // namespace

void BonusController::SetType(Bonus type) {
    type_ = type;
    picture->image = pictures[static_cast<int>(type)];
}

void BonusController::OnEnable() {
    // Draws 0 to 7: 6 wraps to Star and 7 to Bomb, which gives each of them 2 chances in 8.
    SetType(static_cast<Bonus>(Random().Int(0, lots) % bonusCount));
}

void BonusController::OnTriggerEnter(Collider& other) {
    // A shielded tank has the shield tag in place of the player one.
    if (other.object().tag != tags::player && other.object().tag != tags::shield) return;
    AudioManager::PlayMainSound(type_ == Bonus::Life ? AudioLife : AudioPickUp);
    ShowPoints(Sprite500Points, object().position());
    object().Destroy();
}

}  // namespace tank
