// Two bricks circle two saws.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "games/trap/scenes/new_world/levels.h"

namespace trap {

using engine::Object;
using engine::Vec2;

void TwoWheels(const Stage& stage) {
    Level level(stage, themes::midnight, R"(
        |                         F |
        | S          ###         ###|
        |####^^      ###      ^^^###|
        |######      ###      ######| 2
        |######^^^^^^###^^^^^^######|)");
    // The first element names Vec2 so that the type of the list can be deduced; the second may
    // then be bare braces.
    for (const Vec2 place : {Vec2{-1.65f, -0.8f}, {1.8f, -0.7f}}) {
        Object& hub = *level.Orbit<RotateAroundBlockW2>(place, 0.8f, 2).box;
        // The same 0.8 as in the Orbit call, so change both together. The saw sits at the hub's
        // own centre.
        AddHub(hub, 0.8f);
        AddSaw(hub, {});
    }
}

}  // namespace trap
