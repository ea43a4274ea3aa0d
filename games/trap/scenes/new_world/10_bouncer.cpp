// A stair of bricks over a pit.
// The last brick is ticklish.
#include "engine/animation/clip.h"
#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "games/trap/scenes/new_world/levels.h"

namespace trap {

using engine::Clip;
using engine::Vec2;
namespace ease = engine::ease;

void TheBouncer(const Stage& stage) {
    Level level(stage, themes::sunset, R"(
        |                   ########|
        |                           | 3
        |                         F |
        |                        ###| 5
        | S *                    ###|
        |#######             ^^^^###|
        |#######             #######| 2
        |#######^^^^^^^^^^^^^#######|)");
    for (const Vec2 place : {Vec2{-1.35f, -0.6f}, {-0.15f, -0.1f}, {1.05f, 0.35f}}) level.Slab("Step", place);
    // Whoever rides it down lands on spikes in view, clear of the controls.
    constexpr Vec2 home{1.95f, 0.747f}, high{1.95f, 1.5f}, low{1.95f, -2.7f};
    stage.events.w2Level10Objects.brickBounceAnim = AddClip(
        level.Slab("BouncingBrick", home),
        Clip("Bounce", 2)
            .Position(
                "",
                {{0.1f, home}, {0.45f, low, ease::In}, {1.2f, low}, {1.6f, high, ease::Out}, {2, home, ease::InOut}})
            .Event(0.4f, "thud")
            .Event(1.2f, "whoosh"));
    stage.events.w2Level10Objects.brickBounceTrigger = level.Gate("W2L10BrickBounceStart", 1, 0.5f);
}

}  // namespace trap
