// The pieces that walls are made of, a quarter of a cell each, and what bullets do to them.
#pragma once

#include <array>
#include <optional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "games/tank/battle/shooting.h"

namespace tank {

/// Metal: it falls only to an armour-piercing bullet.
class DestructionWall : public IDestroy {
public:
    bool NotDestruction = false;  // not even to that

private:
    void OnTriggerEnter(engine::Collider& other) override;
    /// Gives the sound of the hit, which is heard only of a player's bullet.
    virtual const char* TakeHit(const BulletController& bullet);
};

/// Brick: it loses the half that faces the shot. A hit from across then leaves a corner bit, and any other removes it.
class Destruction : public DestructionWall {
public:
    std::array<engine::Image, 4> halves;  // what is left after a bullet that flew in each Direction
    engine::Image BrickOne1;              // an upper-left or a lower-right bit
    engine::Image BrickOne2;              // one of the other diagonal
    engine::Ref<engine::Object> Outside;  // keeps tanks off the whole square for as long as anything is left
    engine::Template crumbs;

private:
    const char* TakeHit(const BulletController& bullet) override;
    void CutHalf(Direction flight);
    /// `corner` has 1 or -1 on each axis.
    void KeepBit(engine::Vec2 corner);

    std::optional<Direction> firstHit_;
    bool isBit_ = false;
};

}  // namespace tank
