// The paddle-and-bricks level: its paddle, its balls, and the laser that a ball must not reach.
#pragma once

#include "games/trap/common.h"

namespace trap {

class PongManager : public Component {
public:
    static constexpr float leftEnd = -2.222f;
    static constexpr float rightEnd = 2.532f;

    void SetSpeed(float riderSpeed) { moveSpeed = riderSpeed * 1.5f; }

private:
    void OnFrame() override {
        const float x = object().position().x;
        if (moveSpeed < 0 ? x > leftEnd : x < rightEnd) object().Translate({moveSpeed * Time::Delta(), 0});
    }

    float moveSpeed = 0;
};

class PongBallScript : public Component {
public:
    void AddForceAndBegin();
    void AddForce() { object().Get<Body>()->AddForce(launch); }

private:
    static constexpr Vec2 launch{3, -1};
    static constexpr Vec2 lift{0, 10};  // off the first brick
    static constexpr Vec2 push{5, 0};   // off the paddle

    void OnStart() override { object().Get<Body>()->velocity = launch; }
    void OnCollisionEnter(const Collision& collision) override;

    bool forceAdded = false;
};

class LaserCollissionHandler : public Component {
public:
    Ref<ClipPlayer> spikesFromTop;

    void ResetSpikes() {
        hasPushedSpikes = false;
        Rewind(*spikesFromTop);
    }

private:
    void OnCollisionEnter(const Collision&) override {
        if (!std::exchange(hasPushedSpikes, true)) spikesFromTop->Play();
    }

    bool hasPushedSpikes = false;
};

/// Shows or hides a brick, with the spikes that it carries.
void SetBrickStanding(Object& brick, bool standing);

}  // namespace trap
