/*
 * Moves the hazards a step per frame, each by its own small state: a move state, a flag, or a
 * reference to the player that is empty while the hazard rests. The triggers and start methods set
 * that state, and OnFrame acts on it until the move is done or a reset clears it.
 */
#include "games/trap/levels/chasers.h"

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "games/trap/helpers.h"
#include "games/trap/sound_manager.h"
#include "games/trap/tags.h"

namespace trap {

using engine::Collider;
using engine::Object;
using engine::Time;
using engine::Vec2;

void AnimateExtraLongSpike::Triggered() {
    constexpr float lastChanceToTurn = -2.39f;
    if (moveState == MoveState::Rest) SoundManager::_instance->PlayEffect("trap/spike");
    // While drawing back, the spike shoots out again only if it is right of -2.39: at -1.5 it
    // turns, at -3 it goes on back.
    if (moveState == MoveState::Rest || object().position().x > lastChanceToTurn) moveState = MoveState::Left;
}

void AnimateExtraLongSpike::OnFrame() {
    constexpr float leftEnd = -3.89f, rightEnd = -0.728f;
    if (moveState == MoveState::Left) {
        object().Translate({-moveSpeedLeft * Time::Delta(), 0});
        // At the default speeds the way out takes about 0.35 seconds and the way back about 1.3.
        if (object().position().x < leftEnd) moveState = MoveState::Right;
    } else if (moveState == MoveState::Right) {
        object().Translate({moveSpeedRight * Time::Delta(), 0});
        if (object().position().x >= rightEnd) moveState = MoveState::Rest;
    }
}

void MoveObjectTowardsPosition::OnFrame() {
    constexpr float reach = -1.852f;
    // A player at -1 draws it to -1.852, a player at -3 only to -3. On arrival the reference is
    // emptied, so it stays there until it is sent again.
    if (player && Approach(object(), {std::min(player->position().x, reach), object().position().y}, speed))
        player = nullptr;
}

void MoveObjectTowardsPosition::ResetAll() {
    player = nullptr;
    object().SetLocalPosition(home);
}

void SpikeBallMoveTowardsPlayer::OnFrame() {
    // The flag stays up while the player is dead, so the chase goes on after a revival unless
    // StopFollowing was called.
    if (!startFollowingPlayer || playerManager->dead) return;
    Approach(object(), playerManager->object().position(), speed);
    object().Rotate(rotateSpeed * Time::Delta());
}

void SpikeBallMoveTowardsPlayer::OnTriggerEnter(Collider& other) {
    if (other.object().tag == tags::player) StopFollowing();
    if (other.object().tag != tags::spikeBall) return;
    other.object().SetActive(false);
    SoundManager::_instance->PlayEffect("trap/crack");
}

void SpikeVerticalFollow::StartFollowingPlayer(Object& target, std::string_view way) {
    player = target;
    // Any other word keeps the direction of the last call.
    if (way == "up") direction = Direction::up;
    if (way == "down") direction = Direction::down;
    // Both start beyond the levels' heights, so the next frame replaces them with the player's own
    // height.
    playerLowestPosi = 100;
    playerHighestPosi = -100;
}

void SpikeVerticalFollow::OnFrame() {
    constexpr float top = 1.248f, bottom = -1.342f;
    if (!player) return;
    playerHighestPosi = std::max(playerHighestPosi, player->position().y);
    playerLowestPosi = std::min(playerLowestPosi, player->position().y);

    const Vec2 own = object().position();
    const float localY = object().localPosition().y;
    const bool rises = direction == Direction::up;
    // Rising, a player whose peak is 1.0 gives a goal of 0.46. The goal rests on the peak, so it
    // does not sink when the player does.
    const float goal = rises ? playerHighestPosi - offestY : playerLowestPosi + offestY;
    // Moves only in its own direction, never back. The goal is compared in world space, but the
    // end of the track in local space, so the track moves along with a parent.
    if (rises ? goal > own.y && localY < top : goal < own.y && localY > bottom)
        Approach(object(), {own.x, goal}, speed);
}

void WaterVerticalFollow::OnFrame() {
    constexpr float lead = 0.2f;
    // With a player still at 1.0, water at 1.1 rises towards 1.45 but stops once it is above 1.2.
    // The goal gives the direction, and this test ends the climb.
    if (!player || object().position().y > player->position().y + lead) return;
    Approach(object(), {object().position().x, player->position().y + offestY}, speed);
}

void WaterVerticalFollow::ResetWater() {
    player = nullptr;
    object().SetLocalPosition(home);
}

}  // namespace trap
