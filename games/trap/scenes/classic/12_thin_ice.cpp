// A slippery run-up to a shy platform.
// The bricks duck away from the first who comes: brake, and wait for them.
#include "engine/animation/clip.h"
#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "games/trap/scenes/classic/levels.h"

namespace trap {

using engine::Clip;
using engine::Vec2;
namespace ease = engine::ease;

// The pit lies left of the controls, and the landing stands over them.
void ThinIce(const Stage& stage) {
    Level level(stage, themes::glacier, R"(
        |                         F |
        |                     ======|
        |                     ######|
        | S     ^             ######|
        |###############      ######| 3
        |###############^^^^^^######|)");
    W1Level12Objects& record = stage.events.w1Level12Objects;
    level.Sign({-1.2f, -1.05f}, "No need to slow down");
    constexpr Vec2 home{1.733f, -0.922f}, away{1.733f, -2.7f};
    record.brickGroupMoveAnim =
        AddClip(level.Slab("BrickGroup", home, {3, 1}),
                Clip("Duck", 2.3f)
                    .Position("", {{0.6f, home}, {0.85f, away, ease::In}, {1.8f, away}, {2.3f, home, ease::Out}})
                    .Event(0.6f, "whoosh"));
    record.brickGroupMoveTrigger = level.Gate("L_12BrickGroupMove", -0.7f);
    record.setOnIceTrigger = level.Zone("L_12SetOnIce", level.Start().position(), Vec2{0.5f});
    record.setNotOnIceTrigger = level.Gate("L_12SetNotOnIce", 3.3f);
}

}  // namespace trap
