// The paddle-and-bricks level: its paddle, its balls, and the laser that a ball must not reach.
#pragma once

#include <utility>

#include "engine/animation/clip_player.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "games/trap/helpers.h"

namespace trap {

class PongManager : public engine::Component {
public:
    static constexpr float leftEnd = -2.222f;
    static constexpr float rightEnd = 2.532f;

    void SetSpeed(float riderSpeed) { moveSpeed = riderSpeed * 1.5f; }

private:
    void OnFrame() override {
        const float x = object().position().x;
        if (moveSpeed < 0 ? x > leftEnd : x < rightEnd) object().Translate({moveSpeed * engine::Time::Delta(), 0});
    }

    float moveSpeed = 0;
};

class PongBallScript : public engine::Component {
public:
    void AddForceAndBegin();
    void AddForce() { object().Get<engine::Body>()->AddForce(launch); }

private:
    static constexpr engine::Vec2 launch{3, -1};
    static constexpr engine::Vec2 lift{0, 10};  // off the first brick
    static constexpr engine::Vec2 push{5, 0};   // off the paddle

    void OnStart() override { object().Get<engine::Body>()->velocity = launch; }
    void OnCollisionEnter(const engine::Collision& collision) override;

    bool forceAdded = false;
};

class LaserCollissionHandler : public engine::Component {
public:
    engine::Ref<engine::ClipPlayer> spikesFromTop;

    void ResetSpikes() {
        hasPushedSpikes = false;
        Rewind(*spikesFromTop);
    }

private:
    void OnCollisionEnter(const engine::Collision&) override {
        if (!std::exchange(hasPushedSpikes, true)) spikesFromTop->Play();
    }

    bool hasPushedSpikes = false;
};

/// Shows or hides a brick, with the spikes that it carries.
void SetBrickStanding(engine::Object& brick, bool standing);

}  // namespace trap
