// Things that travel along a list of points. Speeds are in units per second.
#pragma once

#include "games/trap/levels/carrier.h"

namespace trap {

/// Points in the world, and how far along them a traveller has come.
struct Route {
    std::vector<Vec2> points;
    std::size_t currentIndex = 0;

    static Route ThroughChildren(const Object& parent, int count);
    bool finished() const { return currentIndex >= points.size(); }
    /// This frame's part of the way. True on reaching a point.
    bool Advance(Object& traveller, float speed);
};

/// A spark that runs round the four corners of a brick, which are its first children. The brick's first touch lowers
/// the gate.
class MoveStarParticle : public Component {
public:
    Ref<Object> starParticle;
    float moveSpeed = 1.6f;
    bool iceBlocks = true;

    void Activate();

private:
    void OnStart() override { route_ = Route::ThroughChildren(object(), 4); }
    void OnFrame() override;
    void OnCollisionEnter(const Collision&) override;

    Route route_;
    bool activated = false;
};

/// Flies its route once, and breaks the pipes on the way.
class W2L14MovingStar : public Component {
public:
    Route route;
    float moveSpeed = 4;
    float rotateSpeed = 540;  // degrees per second

    /// Halts it where it set off.
    void ResetPlatform();

private:
    void OnStart() override { startPos = object().position(); }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    Vec2 startPos{0};
    bool isMoving = true;
};

/// A gulp of water that runs through the places of its children.
class MovePipeWater : public Component {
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
    std::vector<Vec2> pointsL15;
    Vec2 startPos{0};
    float moveSpeed = 1;

    void ResetPlatform();

private:
    void OnBoarded() override;
    void OnFrame() override { route_.Advance(object(), moveSpeed); }

    Route route_;
};

/// A strip of waves that drifts to the right, and jumps back.
class WaterTopAnimation : public Component {
public:
    float endX = 0.3f;
    float moveSpeed = 0.25f;

private:
    void OnStart() override { startPos = object().localPosition(); }
    void OnFrame() override;

    Vec2 startPos{0};
};

}  // namespace trap
