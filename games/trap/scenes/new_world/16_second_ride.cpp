// A second ferry, whose rail ends in the deep.
// Hop, duck, hop, and leave before it dives.
#include "games/trap/scenes/new_world/levels.h"

namespace trap {

void SecondRide(const Stage& stage) {
    Level level(stage, themes::midnight, R"(
        | S                       F |
        |###                     ###| 4)");
    for (const float x : {-1.4f, 1.5f}) AddSaw(level.root, {x, -0.98f});
    AddSpikes(level.Slab("LowBeam", {0.1f, 1.22f}, {1, 12}), {0, -1.8f}, 1, Facing::down);
    stage.events.w2Level16Objects = {level.Ferry({-2.5f, -1.2f}, {{2.45f, -1.2f}, {2.45f, -3.6f}}, 1.1f)};
}

}  // namespace trap
