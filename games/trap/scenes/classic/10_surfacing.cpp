// The submarine digs its way back to land.
// Hover while your bombs dig, bait the spike and the wall, and come up for air.
#include "engine/animation/clip.h"
#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "games/trap/scenes/classic/levels.h"
#include "games/trap/scenes/classic/sea.h"
#include "games/trap/tags.h"

namespace trap {

using engine::BoxCollider;
using engine::Clip;
using engine::Collider;
using engine::Object;
using engine::Vec2;
namespace ease = engine::ease;

namespace {

/// Across the shaft, which is no wider than a bomb's blast.
Object& AddBreakableRow(Level& level, float y) {
    Object& row = level.root.AddChild("BricksThatBreak");
    for (int i = 0; i < 4; ++i) {
        Object& brick =
            AddPicture(row, "brick-cracked", {-2.1f + tile * static_cast<float>(i), y}, order::terrain).object();
        brick.tag = tags::wall;
        brick.Add<BoxCollider>(Vec2{tile});
        brick.Add<BreakTiles>();
    }
    return row;
}

}  // namespace

// The shaft keeps the submarine below the lives and beside the controls, so that one left to sink meets its bombs or
// the spikes in view. At the right the rock steps out over the controls, spiked.
void Surfacing(const Stage& stage) {
    Level level(stage, themes::reef, R"(
        |################           | 2
        |######    ######           |
        |###### S  ######           |
        |######    ######         F |
        |######    ######     ######| 4
        |######                     | 2
        |######              ^^^^^^^|
        |######              #######| 2
        |######^^^^^^^^^^^^^^#######|)");
    W1Level10Objects& record = stage.events.w1Level10Objects;
    StartInSubmarine(level);
    record.startDroppingBombsTrigger =
        AddArea(level.Start(), "L_10StartDroppingBombs", tags::gameTrigger, {}, Vec2{0.4f});
    record.bricksThatBreakParent = AddBreakableRow(level, 0.3f);
    record.bricksThatBreakParent1 = AddBreakableRow(level, -0.3f);
    // Low on the left, the rock's face lies a little proud of the tiles, or the submarine's nose would cross into the
    // rock and over the Right button.
    level.root.AddChild("Face", {-2.2f, -1.5f}).Add<BoxCollider>(Vec2{0.1f, 0.9f});
    level.root.AddChild("Lid").Add<BoxCollider>(Vec2{8, 1}, Vec2{0, 3.2f});
    record.spikeDown = level.HiddenSpike({0.2f, -0.45f}, Facing::down, {.reach = 1.1f, .hold = 0.7f});
    record.spikeDownTrigger = level.Gate("L_10SpikeDown", -0.9f, -2, -0.45f);

    constexpr Vec2 home{4.052f, -0.508f}, charged{0.7f, -0.508f};
    Object& wall = level.root.AddChild("SpikeWall", home);
    level.Slab(wall, "Wall", {0.45f, -0.7f}, {1, 5}).Get<Collider>()->SetEnabled(false);
    AddSpikes(wall, {0.3f, -0.7f}, 5, Facing::left);
    record.spikeWallFall =
        AddClip(wall, Clip("Charge", 1.4f)
                          .Position("", {{0, home}, {0.5f, charged}, {0.8f, charged}, {1.4f, {0.7f, -3.2f}, ease::In}})
                          .Rotation("", {{0.8f, 0}, {1.4f, 70, ease::In}})
                          .Event(0, "whoosh")
                          .Event(0.5f, "thud"));
    record.spikeWallFallTrigger = level.Gate("L_10SpikeWallFall", 0.05f, -2, -0.45f);

    AddAir(level.root, "Sky", {2.4f, 0.6f}, 11, 1.8f);
    record.getOutOfSubmarineTrigger = level.Zone("L_10GetOutOfSubmarine", {1.5f, 0.7f}, {1.5f, 0.1f});
    record.subMarineEmpty = AddPicture(level.root, "submarine", {1.7f, 0.6f}).object();
    record.posToSet = level.root.AddChild("Hatch", {1.85f, 0.7f});
}

}  // namespace trap
