// How a tank drives: straight ahead, up to whatever is solid, along a lattice of half cells.
#pragma once

#include <vector>

#include "engine/animation/clip_player.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "games/tank/battle/direction.h"

namespace tank {

/// The probes. They see only what is solid and on a layer that meets the collider's.
namespace Physics2DHelper {
/// Whether the way is blocked.
bool CheckColliderBeside(const engine::Collider& collider, Direction direction);
/// Whether nothing at the point can stop the collider.
bool IgnoreAllCollisionsInPoint(engine::Vec2 point, const engine::Collider& collider);
std::vector<engine::Collider*> Overlap(const engine::Collider& collider, const engine::Rect& area);
}  // namespace Physics2DHelper

/// Where a tank that has made a quarter turn to that direction runs from: on a line of the lattice.
engine::Vec2 RoundPosition(engine::Vec2 position, Direction direction);

class Movement : public engine::Component {
public:
    Direction CurrentDirection = Direction::Top;
    float SpeedMove = 2;                   // cells per second
    std::vector<engine::Image> AnimLevel;  // the hull at each level of upgrade or armour
    engine::Ref<engine::Object> look;      // all that turns
    engine::Ref<engine::Sprite> hull;
    engine::Ref<engine::ClipPlayer> animator;  // runs the tracks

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
