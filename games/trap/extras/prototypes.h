// Experiments with the paddle and with pushed objects. No level uses them.
#pragma once

#include "games/trap/levels/carrier.h"

namespace trap {

/// A ball that travels in arcs, and takes a new pivot at each wall. Angles are radians.
class testAddForce : public Component {
public:
    float RotateSpeed = 0.8f;
    Ref<Object> box;  // the pivot

    void StartRotating();

private:
    static constexpr Vec2 firstDiff{0.4780002f, 0.243f};

    void OnStart() override { MeasureOrbit(); }
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnTriggerEnter(Collider& other) override;
    void MeasureOrbit();
    void Recentre(Vec2 pivotFromBall, float topSpeed);

    Vec2 diff_{0};
    float Radius = 0.1f;
    float _angle = 0;
    bool startRotating = false;
};

/// Is pushed five seconds after it starts, and destroys the bricks that it hits.
class AddForceAtStart : public Component {
public:
    Vec2 force{0};

private:
    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override {
        if (collision.other.object().tag == tags::pongBrick) collision.other.object().Destroy();
    }
};

/// Carries whatever touches it.
class BlockBallForce : public Carrier {
    bool Carries(const Object&) const override { return true; }
};

/// Is moved by the A and D keys.
class MovePlatform : public Component {
public:
    float maxMoveSpeed = 1;

private:
    void OnFrame() override {
        const float moveSpeed = Input::Held("A") ? -maxMoveSpeed : Input::Held("D") ? maxMoveSpeed : 0;
        object().Translate({moveSpeed * Time::Delta(), 0});
    }
};

class BrickFollowPlayer : public Component {};

}  // namespace trap
