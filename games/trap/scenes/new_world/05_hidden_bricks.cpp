// A gap whose bricks cannot be seen.
// The button shows the way, but only while you stand on it.
#include "games/trap/scenes/new_world/levels.h"

namespace trap {

void HiddenBricks(const Stage& stage) {
    Level level(stage, themes::sunset, R"(
        | S                       F |
        |#######            ########| 4)");
    Level10Objects& record = stage.events.level10Objects;
    DressButton(level.root.AddChild("PressingButton", {-3.15f, -1.05f}).Add<PressingButtonScript>());
    record.rotatingBrick = level.Orbit<RotateBlockAroundBrick>({-0.15f, -1.05f}, 1.1f, 3);
    record.stillBrick = level.Slab("StillBrick", {-0.15f, -1.05f});
    record.stillBrick->Add<ShowSpriteOnPlayer>();
    record.topSpike = level.Dart({-2.1f, 2.5f}, {-2.1f, -1.1f}, 8);
    record.topSpikeTrigger = level.Gate("L10TopSpike", -2.8f);
    for (std::size_t i = 0; i < record.groundSpikes.size(); ++i) {
        const float step = static_cast<float>(i);
        record.groundSpikes[i] =
            level.HiddenSpike({2.55f + 0.15f * step, -1.05f}, Facing::up, {.hold = 0.8f, .delay = 0.04f * step});
    }
    record.groundSpikesTrigger = level.Gate("L10GroundSpikes", 1.7f);
}

}  // namespace trap
