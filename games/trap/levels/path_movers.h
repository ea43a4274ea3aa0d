// Things that travel along a list of points. Speeds are in units per second.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "games/trap/levels/carrier.h"

namespace trap {

/// Points in the world, and how far along them a traveller has come.
struct Route {
    std::vector<engine::Vec2> points;
    std::size_t currentIndex = 0;

    static Route ThroughChildren(const engine::Object& parent, int count);
    bool finished() const { return currentIndex >= points.size(); }
    /// This frame's part of the way. True on reaching a point.
    bool Advance(engine::Object& traveller, float speed);
};

/// A spark that runs round the four corners of a brick, which are its first children. The brick's first touch lowers
/// the gate.
class MoveStarParticle : public engine::Component {
public:
    engine::Ref<engine::Object> starParticle;
    float moveSpeed = 1.6f;
    bool iceBlocks = true;

    void Activate();

private:
    void OnStart() override { route_ = Route::ThroughChildren(object(), 4); }
    void OnFrame() override;
    void OnCollisionEnter(const engine::Collision&) override;

    Route route_;
    bool activated = false;
};

/// Flies its route once, and breaks the pipes on the way.
class W2L14MovingStar : public engine::Component {
public:
    Route route;
    float moveSpeed = 4;
    float rotateSpeed = 540;  // degrees per second

    /// Halts it where it set off.
    void ResetPlatform();

private:
    void OnStart() override { startPos = object().position(); }
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Vec2 startPos{0};
    bool isMoving = true;
};

/// A gulp of water that runs through the places of its children.
class MovePipeWater : public engine::Component {
public:
    float moveSpeed = 1;

    void StartMoving() { route_ = Route::ThroughChildren(object(), object().childCount()); }

private:
    void OnFrame() override;

    Route route_;
};

/// A platform that sets off when it is boarded.
class W2L15PlatMoveHandler : public Carrier {
public:
    std::vector<engine::Vec2> pointsL15;
    engine::Vec2 startPos{0};
    float moveSpeed = 1;

    void ResetPlatform();

private:
    void OnBoarded() override;
    void OnFrame() override { route_.Advance(object(), moveSpeed); }

    Route route_;
};

/// A strip of waves that drifts to the right, and jumps back.
class WaterTopAnimation : public engine::Component {
public:
    float endX = 0.3f;
    float moveSpeed = 0.25f;

private:
    void OnStart() override { startPos = object().localPosition(); }
    void OnFrame() override;

    engine::Vec2 startPos{0};
};

}  // namespace trap
