// Three floating bricks that are not as safe as the sign says.
// Bait the third brick's spikes, and then clear the last one in a single long jump.
#include "engine/animation/clip.h"
#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "games/trap/scenes/classic/levels.h"

namespace trap {

using engine::Clip;
using engine::Collider;
using engine::Object;
using engine::PolygonCollider;
using engine::Vec2;
namespace ease = engine::ease;

void ThreeBricks(const Stage& stage) {
    Level level(stage, themes::meadow, R"(
        |                        F  |
        |                     ######| 3
        |  S                  ######|
        |#########            ######| 4
        |#########^^^^^^^^^^^^######|)");
    Level2Objects& record = stage.events.level2Objects;
    level.Sign({-2.3f, -0.75f}, "Perfectly safe bricks");

    // One parent for all three, because a single clip moves them by name.
    Object& bricks = level.root.AddChild("FloatingBricks");
    Clip fall("Fall", 1.6f);
    for (const auto& [name, place] :
         {std::pair{"brick1", Vec2{-0.356f, -0.454f}}, {"brick2", {0.535f, 0.147f}}, {"brick3", {1.726f, 0.647f}}}) {
        level.Slab(bricks, name, place);
        // Each brick hangs still until its own moment and then drops 4 units by 1.6 s. The wait
        // grows with x, so they go from left to right: at about 0.38, 0.56 and 0.80 s.
        fall.Position(name, {{0.45f + place.x / 5, place}, {1.6f, place - Vec2{0, 4}, ease::In}});
    }
    fall.Rotation("brick3", {{0.75f, 0}, {1.6f, 70}}).Event(0.3f, "thud").Event(1.5f, "CeilingFall");
    record.bricksStartFallingAnim = AddClip(bricks, fall);
    record.bricksStartFallingTrigger = level.Zone("L2StartFallingDown", {1.726f, 0.85f}, {0.6f, 0.1f});
    // The event's name must match the one placed in the clip at 1.5 s, which ties the ceiling's
    // fall to that of the bricks.
    record.bricksStartFallingAnim->On("CeilingFall", {*bricks.Get<ShakeHandler>(), &ShakeHandler::CeilingFall});
    // Child 2 is "brick3", so this relies on the order of the list above.
    record.spikeBrick3Anim = Level::HiddenSpike(bricks.Child(2), {0, 0.15f}, Facing::up, {.hold = 1.1f, .count = 2});
    // Spans x from 0.3 to 1.5, the air over the second brick and the gap after it, so a jump
    // towards the third brick passes through.
    record.spikeBrick3Trigger = level.Zone("L2TakeOutTheSpikes", {0.9f, 1.5f}, {1.2f, 0.9f});

    // The slab and its spikes share this parent, so one clip brings both down together.
    Object& ceiling = level.root.AddChild("Ceiling");
    // It stops short of the pause button.
    level.Slab(ceiling, "CeilingBricks", {2.7f, 2.4f}, {5, 2});
    record.ceilingBoxCollider = AddSpikes(ceiling, {2.7f, 2.12f}, 5, Facing::down).Get<Collider>();
    record.ceilingFallAnim = AddClip(ceiling, Falling(ceiling, 0.3f, -1.45f).Event(0.75f, "thud"));

    record.spikeThatFollowsPlayer = level.root.AddChild("SpikeThatFollowsPlayer", record.spikeHome);
    // Hangs under an object of its own, so the spike can pop out while its parent is moved along.
    record.spikeFromGroundAnim = Level::HiddenSpike(*record.spikeThatFollowsPlayer, {}, Facing::up);
    record.spikeFromGroundTrigger = level.Gate("L2TakeOutSpikeFromGround", 2.05f, 0.45f);
    record.makeSpikeFollowPlayerTrigger = level.Gate("L2MakeSpikeFollowPlayer", 2.65f, 0.45f);
    record.slantTileParent = level.root.AddChild("BaseTile", {2.1f, 0.3f});
    // A ramp that rises to the right at 45 degrees. Without friction it gives the feet no hold.
    AddPicture(*record.slantTileParent, "slant")
        .object()
        .Add<PolygonCollider>(std::vector<Vec2>{{-0.15f, -0.15f}, {0.15f, -0.15f}, {0.15f, 0.15f}})
        .friction = 0;
    level.Slab(*record.slantTileParent, "Flat", {}, {1, 1});
}

}  // namespace trap
