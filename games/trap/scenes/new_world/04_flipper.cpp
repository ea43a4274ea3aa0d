// A platform with spikes on its underside.
// The platform turns over while you are in the air, so walk onto it.
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/visual.h"
#include "games/trap/scenes/new_world/levels.h"

namespace trap {

using engine::Collider;
using engine::Graphic;
using engine::Object;

void TheFlipper(const Stage& stage) {
    Level level(stage, themes::sunset, R"(
        |                     ######|
        |                           | 5
        | F                 ^     S |
        |###########     ###########| 4)");
    Level8Objects& record = stage.events.level8Objects;
    // Five tiles of 0.3 make 1.5, which fills the gap in the map from -0.75 to 0.75. The spikes
    // hang at -0.15, the underside of a slab one tile high.
    Object& platform = level.Slab("FlippingPlatform", {0, -1.2f}, {5, 1});
    platform.Get<Graphic>()->order = order::terrain - 1;
    AddSpikes(platform, {0, -0.15f}, 5, Facing::down);
    AddPicture(platform, "hub");
    record.platformThatRotates = platform.Add<RotateWhenNotGrounded>();

    Object& brick = level.Slab("BrickWithSpikes", {2.45f, 0.6f});
    // This switches off the collider on the brick object itself; the spikes are added to it
    // afterwards.
    brick.Get<Collider>()->SetEnabled(false);
    AddSpikes(brick, {0, -0.15f}, 2, Facing::down);
    record.brickSpikeFall = AddClip(brick, Falling(brick, 0, -2.8f).Event(0, "crack"));
    record.brickSpikeFallTrigger = level.Gate("L8BrickSpikeFall", 3.3f);

    // Two nested objects keep placing apart from moving: the anchor fixes the start at (-2.2,
    // -1.05), and the child's own position counts from there.
    record.spikeThatFollowsPlayer = level.root.AddChild("Anchor", {-2.2f, -1.05f}).AddChild("SpikeThatFollowsPlayer");
    // Hung on the follower instead of the level's root, so the spike goes wherever that object is
    // moved.
    record.spikeFromGround = Level::HiddenSpike(*record.spikeThatFollowsPlayer, {}, Facing::up);
    record.spikeFromGroundTrigger = level.Gate("L8SpikeFromGround", -1.3f);
    // The start is on the right, so the player meets the gate at -1.3 before this one at -2.
    record.makeSpikeFollowPlayerTrigger = level.Gate("L8MakeSpikeFollowPlayer", -2);
}

}  // namespace trap
