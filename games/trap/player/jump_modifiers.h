// The two companions of the character that shape its jumps and its dives.
#pragma once

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "games/trap/player/player_manager.h"

namespace trap {

/// Falls are quicker than rises, and letting go of the button cuts a jump short.
class JumpModifier : public engine::Component {
    static constexpr float fallMultiplier = 1.5f;
    static constexpr float jumpModifier = 2.5f;

    void OnStep() override {
        const PlayerManager& player = *object().Get<PlayerManager>();
        if (player.rb->type != engine::BodyType::dynamic) return;
        float& speed = player.rb->velocity.y;
        const float multiplier = speed < 0 ? fallMultiplier : speed > 0 && !player.jumpButtonPressed ? jumpModifier : 1;
        speed += engine::Physics::Gravity().y * (multiplier - 1) * engine::Time::step;
    }
};

/// Limits the speed of sinking, except in a dive.
class UnderwaterJumpModifier : public engine::Component {
public:
    float dashTimeLeft = 0;

private:
    static constexpr float fastestSinking = 0.7f;

    void OnStep() override {
        float& speed = object().Get<engine::Body>()->velocity.y;
        if (dashTimeLeft > 0) {
            dashTimeLeft -= engine::Time::step;
        } else {
            speed = std::max(speed, -fastestSinking);
        }
    }
};

}  // namespace trap
