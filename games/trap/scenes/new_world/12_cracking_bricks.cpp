// A floor that cracks, under a roof that falls.
// The cracks are there to make you run under the roof. Step back, and climb over it.
#include <fmt/core.h>

#include "engine/animation/clip.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "games/trap/scenes/new_world/levels.h"
#include "games/trap/tags.h"

namespace trap {

using engine::BoxCollider;
using engine::Clip;
using engine::Collider;
using engine::Object;
using engine::Vec2;

void CrackingBricks(const Stage& stage) {
    Level level(stage, themes::midnight, R"(
        | S                       F |
        |###########     ###########| 3
        |###########^^^^^###########|)");
    W2Level12Objects& record = stage.events.w2Level12Objects;
    record.normalTileset15 = "trap/things/brick";
    record.tileSet15WithCracks = "trap/things/brick-cracked";
    // Five bricks fill the five open columns, centred on 0: index 0 lies at -0.6 and index 4 at
    // 0.6. The 2 is the middle index, so another number of bricks would need another value. Zone
    // names count from 1.
    for (std::size_t i = 0; i < record.bricks.size(); ++i) {
        const float x = (static_cast<float>(i) - 2) * tile;
        record.bricks[i] = AddPicture(level.root, "brick", {x, -1.2f}, order::terrain);
        // The picture gets a box of one tile here to make it a foothold; its top is at -1.05,
        // where the crack zone begins.
        record.bricks[i]->object().Add<BoxCollider>(Vec2{tile});
        level.Zone(fmt::format("W2L12brick{}Crack", i + 1), {x, -1}, Vec2{0.1f});
    }

    // Below the level number.
    Object& roof = level.Slab("FallingBricks", {0, 1.465f}, {5, 2});
    auto& handler = roof.Add<BricksFallAnimHandler>();
    // Spans -0.38 to -0.28, so it reaches 0.08 below the roof's underside at -0.3.
    handler.killCollider = AddArea(roof, "KillEdge", tags::obstacle, {0, -0.33f}, {1.44f, 0.1f}).Get<Collider>();
    // Kept in a variable because the closing events need its length. At -0.75 the roof, two tiles
    // high, rests on the floor at -1.05.
    Clip fall = Falling(roof, 0.05f, -0.75f);
    record.bricksFallAnim = AddClip(roof, fall.Event(0, "Kill").Event(fall.length, "Spare").Event(fall.length, "thud"));
    record.bricksFallTrigger = level.Gate("W2L12bricksFall", -1.3f);
    // The edge is switched on as the fall begins and off as it ends, so that the landed roof can
    // be touched and climbed.
    record.bricksFallAnim->On("Kill", {handler, &BricksFallAnimHandler::EnableKillCollider})
        .On("Spare", {handler, &BricksFallAnimHandler::DisableKillCollider});

    constexpr float places[] = {-2.4f, 1.5f, 3};
    for (std::size_t i = 0; i < std::size(places); ++i) {
        // Each gate is 0.35 to the left of its spike, on the side the player comes from: the spike
        // at 1.5 has its gate at 1.15.
        record.spikes[i] = {level.HiddenSpike({places[i], -1.05f}, Facing::up),
                            level.Gate(fmt::format("W2L12Spike{}", i + 1), places[i] - 0.35f)};
    }
}

}  // namespace trap
