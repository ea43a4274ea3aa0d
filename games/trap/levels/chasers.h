// Hazards that go after the player. They only move: it is their tags that kill. Speeds are in units per second.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "games/trap/player/player_manager.h"

namespace trap {

/// Shoots out to the left, and draws back.
class AnimateExtraLongSpike : public engine::Component {
public:
    enum class MoveState { Rest, Left, Right };
    static constexpr engine::Vec2 home{-0.723f, 0.2836533f};

    float moveSpeedLeft = 9;
    float moveSpeedRight = 2.5f;
    MoveState moveState = MoveState::Rest;

    void Triggered();
    void ResetState() { moveState = MoveState::Rest; }

private:
    void OnFrame() override;
};

/// Slides in from the left, as far as the player or the end of its reach.
class MoveObjectTowardsPosition : public engine::Component {
public:
    static constexpr engine::Vec2 home{-3.852f, 0.388f};

    float speed = 5;

    void MoveTowardsPlayer(engine::Object& target) { player = target; }
    void ResetAll();

private:
    void OnFrame() override;

    engine::Ref<engine::Object> player;  // while it moves
};

/// Knocks away the resting spike balls in its path.
class SpikeBallMoveTowardsPlayer : public engine::Component {
public:
    engine::Ref<PlayerManager> playerManager;
    float speed = 0.95f;
    float rotateSpeed = 240;  // degrees per second

    void StartFollowing() { startFollowingPlayer = true; }
    void StopFollowing() { startFollowingPlayer = false; }

private:
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool startFollowingPlayer = false;
};

/// Follows the highest, or the lowest, that the player has been.
class SpikeVerticalFollow : public engine::Component {
public:
    enum class Direction { down, up };

    float speed = 1;
    float offestY = 0.54f;

    void StartFollowingPlayer(engine::Object& target, std::string_view way);

private:
    void OnFrame() override;

    engine::Ref<engine::Object> player;
    Direction direction = Direction::down;
    float playerLowestPosi = 0;
    float playerHighestPosi = 0;
};

/// A surface that rises away from a swimmer who comes up for air.
class WaterVerticalFollow : public engine::Component {
public:
    static constexpr engine::Vec2 home{0, 0.048f};

    float speed = 0.7f;
    float offestY = 0.45f;

    void StartFollowingPlayer(engine::Object& target) { player = target; }
    void ResetWater();

private:
    void OnFrame() override;

    engine::Ref<engine::Object> player;  // while it follows
};

}  // namespace trap
