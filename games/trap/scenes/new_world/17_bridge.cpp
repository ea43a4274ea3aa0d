// A bridge that falls brick by brick.
// Keep running. One of the spikes from above is early.
#include <fmt/core.h>

#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/ease.h"
#include "engine/core/object.h"
#include "games/trap/scenes/new_world/levels.h"

namespace trap {

using engine::Clip;
using engine::ClipPlayer;
using engine::Object;
namespace ease = engine::ease;

void TheBridge(const Stage& stage) {
    Level level(stage, themes::midnight, R"(
        | S                       F |
        |#######              ######| 3
        |#######^^^^^^^^^^^^^^######|)");
    W2Level17Objects& record = stage.events.w2Level17Objects;
    constexpr float timeToWait = 0.15f;
    for (int i = 0; i < 14; ++i) {
        Object& brick = level.Slab(level.root.AddChild("Span", {-1.8f + tile * static_cast<float>(i), -1.2f}),
                                   "BridgeBrick", {}, {1, 1});
        record.brickFallAnims.emplace_back(
            AddClip(brick, Falling(brick, 0.55f, -1.5f).Event(timeToWait, "Next").Event(0.55f, "crack")));
    }
    Object& last = level.Slab("BrickAbove", {-2.12f, 1.1833f});
    AddSpikes(last, {0, -0.15f}, 2, Facing::down);
    record.brickFallAnims.emplace_back(AddClip(last, Falling(last, 0, -0.7f).Event(0.5f, "thud")));
    // Clip i starts 0.15 * i seconds after the first: the fourteenth brick at 1.95, and the brick
    // above, at index 14, at 2.1. That one raises no "Next", so the chain ends there.
    for (std::size_t i = 1; i < record.brickFallAnims.size(); ++i) {
        ClipPlayer& next = *record.brickFallAnims[i];
        record.brickFallAnims[i - 1]->On("Next", {next, [&next] { next.Play(); }});
    }
    record.brickFallStartTrigger = level.Gate("W2L17BrickFallStart", -1.7f);

    constexpr std::pair<float, float> drops[] = {
        {-1.2f, -1.2f}, {-0.6f, -0.6f}, {0.9f, -0.5f}, {1.8f, 1.8f}};  // x of spike and zone
    for (std::size_t i = 0; i < std::size(drops); ++i) {
        // The third spike hangs at 0.9 but its gate stands at -0.5, 1.4 to the left, while the
        // others have theirs at their own x.
        const auto [x, zoneX] = drops[i];
        Object& holder = level.root.AddChild("SpikeAbove", {x, 2.25f});
        AddSpikes(holder, {}, 1, Facing::down);
        const Clip drop =
            Clip("Drop", 2)
                .Position("Spikes",
                          {{0, {}}, {0.42f, {0, -3.08f}, ease::In}, {1.3f, {0, -3.08f}}, {2, {0, -5}, ease::In}})
                .Event(0.4f, "spike");
        record.spikesAbove[i] = {AddClip(holder, drop), level.Gate(fmt::format("W2L17SpikeAbove{}", i + 1), zoneX)};
    }
}

}  // namespace trap
