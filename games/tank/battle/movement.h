// How a tank drives: straight ahead, up to whatever is solid, along a lattice of half cells.
#pragma once

#include "games/tank/battle/direction.h"

namespace tank {

/// The probes. They see only what is solid and on a layer that meets the collider's.
namespace Physics2DHelper {
/// Whether the way is blocked.
bool CheckColliderBeside(const Collider& collider, Direction direction);
/// Whether nothing at the point can stop the collider.
bool IgnoreAllCollisionsInPoint(Vec2 point, const Collider& collider);
std::vector<Collider*> Overlap(const Collider& collider, const Rect& area);
}  // namespace Physics2DHelper

/// Where a tank that has made a quarter turn to that direction runs from: on a line of the lattice.
Vec2 RoundPosition(Vec2 position, Direction direction);

class Movement : public Component {
public:
    Direction CurrentDirection = Direction::Top;
    float SpeedMove = 2;           // cells per second
    std::vector<Image> AnimLevel;  // the hull at each level of upgrade or armour
    Ref<Object> look;              // all that turns
    Ref<Sprite> hull;
    Ref<ClipPlayer> animator;  // runs the tracks

    /// A level beyond the last wraps round.
    void SetAnimationsLevel(int level);
    bool IsBlocked() const;

protected:
    /// For the enable hook: it stands still, and does not collide with what it has appeared on.
    void Appear(Direction facing);
    /// Drives for one physics step.
    void Move();

private:
    void OnFrame() override;

    Direction previousDirection_ = Direction::Top;  // of the last turn that snapped
};

}  // namespace tank
