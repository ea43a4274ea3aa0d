/*
 * Takes each bullet through its stages: up or down to the player's height, spikes out, flight to
 * the right, then a tumble. OnFrame moves it according to the flags, and named delays lead from
 * one stage to the next. Fall can cut in at any stage, after which the bullet no longer starts its
 * flight.
 */
#include "games/trap/levels/cannon.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/motions.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "games/trap/helpers.h"
#include "games/trap/sound_manager.h"

namespace trap {

using engine::Body;
using engine::BodyType;
using engine::ClipPlayer;
using engine::Collider;
using engine::Object;
using engine::Pulse;
using engine::Spawn;
using engine::Time;
using engine::Vec2;

void CannonScript::FireBullet() {
    constexpr float bulletSeconds = 30;
    // Spawned under the cannon, which is how DestroyBullets finds it later.
    Object& bullet = Spawn(bulletToFire, Vec2{bulletFirePos->position()}, object());
    bullet.Get<CannonBulletScript>()->StartMovingUpwards(*this);
    bullet.Destroy(bulletSeconds);
    Pulse(object().Child(0), 1.25f);
    SoundManager::_instance->PlayEffect("trap/thud");
}

void CannonScript::DestroyBullets() {
    for (CannonBulletScript* bullet : object().GetAllBelow<CannonBulletScript>()) bullet->object().Destroy();
}

void CannonBulletScript::StartMovingUpwards(CannonScript& firedBy) {
    cannon_ = firedBy;
    moveUpwards = true;
    ResetTarget();
    // Aims again after 0.3 seconds, for a player who has moved meanwhile. At 3 units per second a
    // bullet with less than 0.9 units to go has already arrived, and keeps its first height.
    Delay("ResetTarget", 0.3f, &CannonBulletScript::ResetTarget);
}

void CannonBulletScript::ResetTarget() {
    // Keeps the height between the two markers: with markers at -1 and 1, a player at 1.7 gives 1
    // and a player at -3 gives -1.
    targetY =
        std::max(std::min(cannon_->player->position().y, cannon_->upMax->position().y), cannon_->downMin->position().y);
}

void CannonBulletScript::OnFrame() {
    if (falling) object().Rotate(deathRotateSpeed * Time::Delta());
    if (moveUpwards && Approach(object(), {object().position().x, targetY + offestY}, bulletUpMoveSpeed)) {
        Delay("TakeOutSpikes", 0.1f, &CannonBulletScript::TakeOutSpikes);
        moveUpwards = false;
    }
    if (moveSideWays &&
        Approach(object(), {cannon_->rightMostPos->position().x, object().position().y}, bulletMoveRightSpeed))
        Fall();
}

void CannonBulletScript::TakeOutSpikes() {
    object().Child(0).Get<ClipPlayer>()->Play();
    // Tested when the delay ends, because the bullet may have hit a brick during the half second.
    Delay("StartMovingRight", 0.5f, [this] { moveSideWays = !falling; });
}

void CannonBulletScript::Fall() {
    // The bullet and its feeler can both report a brick, but the push below must be given only
    // once.
    if (std::exchange(falling, true)) return;
    moveSideWays = false;
    Body& body = *object().Get<Body>();
    body.type = BodyType::dynamic;
    // Back to the left and a little up, against the direction of flight.
    body.AddImpulse({-2, 0.5f});
}

void CannonBulletScript::OnTriggerEnter(Collider& other) {
    if (Contains(other.object().name, "Brick")) Fall();
}

}  // namespace trap
