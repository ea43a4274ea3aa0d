/*
 * Drives a tank in physics steps and turns its picture in frames. Move asks the probes whether the
 * way ahead is free, snaps the tank to the half-cell lattice on a quarter turn, then advances it.
 * CurrentDirection links the two: Move follows it at once, while OnFrame lets the picture catch
 * up. Appear must run when the tank is placed, so that it can drive off whatever it overlaps.
 */
#include "games/tank/battle/movement.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace tank {

using engine::Collider;
using engine::MoveToward;
using engine::Perpendicular;
using engine::Physics;
using engine::Rect;
using engine::Time;
using engine::Vec2;

namespace {

// From the tank's centre, in cells.
constexpr float probeAhead = 0.55f;
constexpr float probeAside = 0.45f;

constexpr float turnSpeed = 1300;  // of the picture only, in degrees per second

// A trigger never blocks, and neither does the mover's own collider, which a probe or area may
// well touch.
bool Stops(const Collider& obstacle, const Collider& mover) {
    return !obstacle.trigger && &obstacle != &mover &&
           Physics::LayersMeet(obstacle.object().layer(), mover.object().layer());
}

}  // namespace

bool Physics2DHelper::CheckColliderBeside(const Collider& collider, Direction direction) {
    const Vec2 front = Vec2{collider.object().position()} + VectorOf(direction) * probeAhead;
    const Vec2 aside = Perpendicular(VectorOf(direction)) * probeAside;
    // Both front corners must be free. They lie 0.9 cells apart, so an obstacle covering only one
    // side still blocks.
    return !IgnoreAllCollisionsInPoint(front + aside, collider) || !IgnoreAllCollisionsInPoint(front - aside, collider);
}

bool Physics2DHelper::IgnoreAllCollisionsInPoint(Vec2 point, const Collider& collider) {
    return std::ranges::none_of(Physics::OverlapPointAll(point),
                                [&](const Collider* other) { return Stops(*other, collider); });
}

std::vector<Collider*> Physics2DHelper::Overlap(const Collider& collider, const Rect& area) {
    std::vector<Collider*> found = Physics::OverlapArea(area);
    std::erase_if(found, [&](const Collider* other) { return !Stops(*other, collider); });
    return found;
}

Vec2 RoundPosition(Vec2 position, Direction direction) {
    float& across = IsVertical(direction) ? position.x : position.y;
    // Only the axis across the travel is rounded: 3.3 doubles to 6.6, rounds to 7 and gives 3.5.
    across = std::nearbyint(across * 2) / 2;
    return position;
}

void Movement::SetAnimationsLevel(int level) {
    // The emptiness test also keeps the remainder from dividing by zero. With four images, level 5
    // shows image 1.
    if (level >= 0 && !AnimLevel.empty()) hull->image = AnimLevel[level % AnimLevel.size()];
}

bool Movement::IsBlocked() const {
    return Physics2DHelper::CheckColliderBeside(*object().Get<Collider>(), CurrentDirection);
}

void Movement::Appear(Direction facing) {
    CurrentDirection = facing;
    look->SetLocalRotation(DegreesOf(facing));
    animator->SetEnabled(false);
    Collider& own = *object().Get<Collider>();
    for (Collider* other : Physics2DHelper::Overlap(own, own.Bounds())) Physics::IgnoreCollision(own, *other);
}

void Movement::Move() {
    const float speed = IsBlocked() ? 0 : SpeedMove;
    Vec2 position = object().position();
    // Reversing keeps the axis, so it does not snap. A blocked tank still snaps, because only its
    // speed is zero.
    if (IsVertical(CurrentDirection) != IsVertical(previousDirection_)) {
        position = RoundPosition(position, CurrentDirection);
        previousDirection_ = CurrentDirection;
    }
    object().SetPosition(position + VectorOf(CurrentDirection) * speed * Time::step);
}

void Movement::OnFrame() {
    // The remainder lies within half a turn either way, so the picture takes the shorter way: from
    // 270 to 0 degrees it is +90, not -270.
    const float toGo = std::remainder(DegreesOf(CurrentDirection) - look->localRotation(), 360.0f);
    look->Rotate(MoveToward(0.0f, toGo, turnSpeed * Time::Delta()));
}

}  // namespace tank
