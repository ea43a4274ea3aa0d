// A platform ferries the player over the spikes.
// Hop the saw, and duck at the top.
#include "games/trap/scenes/new_world/levels.h"

namespace trap {

void FirstRide(const Stage& stage) {
    Level level(stage, themes::midnight, R"(
        |                         F |
        |                        ###|
        | S                      ###|
        |###^^^               ^^^###|
        |######               ######| 2
        |######^^^^^^^^^^^^^^^######|)");
    AddSaw(level.root, {-1.45f, -0.98f});
    // The zone reaches down to a rider who already crouches, whom the dart then passes over.
    stage.events.w2Level15Objects = {
        level.Ferry({-2.5f, -1.2f}, {{-0.5f, -1.2f}, {0.2f, 0}, {1.4f, 0}, {2.4f, -0.6f}}, 1),
        level.Dart({4.3f, 0.46f}, {-4.4f, 0.46f}, 6), level.Zone("W2L15SpikeFromRight", {0.4f, 0.75f}, {2, 1.1f})};
}

}  // namespace trap
