// Experiments with the paddle and with pushed objects. No level uses them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "games/trap/levels/carrier.h"
#include "games/trap/tags.h"

namespace trap {

/// A ball that travels in arcs, and takes a new pivot at each wall. Angles are radians.
class testAddForce : public engine::Component {
public:
    float RotateSpeed = 0.8f;
    engine::Ref<engine::Object> box;  // the pivot

    void StartRotating();

private:
    static constexpr engine::Vec2 firstDiff{0.4780002f, 0.243f};

    void OnStart() override { MeasureOrbit(); }
    void OnFrame() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void MeasureOrbit();
    void Recentre(engine::Vec2 pivotFromBall, float topSpeed);

    engine::Vec2 diff_{0};
    float Radius = 0.1f;
    float _angle = 0;
    bool startRotating = false;
};

/// Is pushed five seconds after it starts, and destroys the bricks that it hits.
class AddForceAtStart : public engine::Component {
public:
    engine::Vec2 force{0};

private:
    void OnStart() override;
    void OnCollisionEnter(const engine::Collision& collision) override {
        if (collision.other.object().tag == tags::pongBrick) collision.other.object().Destroy();
    }
};

/// Carries whatever touches it.
class BlockBallForce : public Carrier {
    bool Carries(const engine::Object&) const override { return true; }
};

/// Is moved by the A and D keys.
class MovePlatform : public engine::Component {
public:
    float maxMoveSpeed = 1;

private:
    void OnFrame() override {
        const float moveSpeed = engine::Input::Held("A") ? -maxMoveSpeed : engine::Input::Held("D") ? maxMoveSpeed : 0;
        object().Translate({moveSpeed * engine::Time::Delta(), 0});
    }
};

class BrickFollowPlayer : public engine::Component {};

}  // namespace trap
