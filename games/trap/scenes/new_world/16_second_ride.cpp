// A second ferry, whose rail ends in the deep.
// Hop, duck, hop, and leave before it dives.
#include "games/trap/scenes/new_world/levels.h"

namespace trap {

void SecondRide(const Stage& stage) {
    Level level(stage, themes::midnight, R"(
        | S                       F |
        |###^^^                 ^###|
        |######               ######| 2
        |######^^^^^^^^^^^^^^^######|)");
    for (const float x : {-1.4f, 1.9f}) AddSaw(level.root, {x, -0.98f});
    AddSpikes(level.Slab("LowBeam", {0.1f, 1.22f}, {1, 12}), {0, -1.8f}, 1, Facing::down);
    // Long enough to land on again after a jump, as the player is quicker than it. At the end it backs away from the
    // controls before it dives, so that whoever stays on meets the saw or the spikes in view.
    stage.events.w2Level16Objects = {
        level.Ferry({-2.2f, -1.2f}, {{2.25f, -1.2f}, {1.05f, -1.5f}, {0.25f, -3.6f}}, 1.1f, 6)};
}

}  // namespace trap
