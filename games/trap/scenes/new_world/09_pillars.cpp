// Long spikes guard the jumps between pillars.
// Step to each edge, and wait.
#include "games/trap/scenes/new_world/levels.h"

namespace trap {

void ThePillars(const Stage& stage) {
    Level level(stage, themes::sunset, R"(
        |###########################| 3
        |                          #| 4
        |                         F#|
        |                     ######|
        |               ###   ######|
        | S       ###   ###   ######|
        |######   ###   ###   ######| 3
        |######^^^###^^^###^^^######|)");
    // Assigns the whole record at once, so a member not named here goes back to its default. Each
    // gate stands on the pillar before the guarded gap: -0.85 for the spike over the gap centred
    // on 0, and 0.95 for the one that comes from the right.
    stage.events.w2Level9Objects = {
        .spikeLeftAnim = level.HiddenSpike({3.75f, 0.05f}, Facing::left, {.reach = 1.9f, .hold = 0.9f, .delay = 0.2f}),
        .spikeTopAnim = level.HiddenSpike({0, 1.35f}, Facing::down, {.reach = 1.9f, .hold = 0.9f}),
        .spikeLeftTrigger = level.Gate("W2L9SpikeLeft", 0.95f),
        .spikeTopTrigger = level.Gate("W2L9SpikeTop", -0.85f)};
}

}  // namespace trap
