// The two companions of the character that shape its jumps and its dives.
#pragma once

#include "games/trap/player/player_manager.h"

namespace trap {

/// Falls are quicker than rises, and letting go of the button cuts a jump short.
class JumpModifier : public Component {
    static constexpr float fallMultiplier = 1.5f;
    static constexpr float jumpModifier = 2.5f;

    void OnStep() override {
        const PlayerManager& player = *object().Get<PlayerManager>();
        if (player.rb->type != BodyType::dynamic) return;
        float& speed = player.rb->velocity.y;
        const float multiplier = speed < 0 ? fallMultiplier : speed > 0 && !player.jumpButtonPressed ? jumpModifier : 1;
        speed += Physics::Gravity().y * (multiplier - 1) * Time::step;
    }
};

/// Limits the speed of sinking, except in a dive.
class UnderwaterJumpModifier : public Component {
public:
    float dashTimeLeft = 0;

private:
    static constexpr float fastestSinking = 0.7f;

    void OnStep() override {
        float& speed = object().Get<Body>()->velocity.y;
        if (dashTimeLeft > 0) {
            dashTimeLeft -= Time::step;
        } else {
            speed = std::max(speed, -fastestSinking);
        }
    }
};

}  // namespace trap
