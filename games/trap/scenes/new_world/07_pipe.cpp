// A pipe is the only foothold in a pit.
// The pipe parts once, and a dart comes for whoever waits for it standing.
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "games/trap/scenes/new_world/levels.h"

namespace trap {

using engine::BoxCollider;
using engine::Clip;
using engine::ClipPlayer;
using engine::Object;
using engine::Vec2;

namespace {

// Makes one half of the pipe and returns the player of its clip. The keys are positions under the
// level's root, not offsets, and start and end at home, so the half is back in place when the clip
// is over.
ClipPlayer& AddPipeHalf(Level& level, const std::string& side, Vec2 home, float swerve) {
    Object& half = AddPicture(level.root, "pipe-" + side, home).object();
    // The box reaches from 1.85 below the half's position to 0.15 above it, so with home at -0.4
    // the foothold is at -0.25.
    half.Add<BoxCollider>(Vec2{0.31f, 2}, Vec2{0, -0.85f});
    const Vec2 apart = home + Vec2{swerve, 0};
    // Waits 0.3 seconds, parts within 0.15, stays open until 1.4 and is shut again at 1.8, the
    // clip's full length.
    return AddClip(half, Clip("Part", 1.8f)
                             .Position("", {{0.3f, home}, {0.45f, apart}, {1.4f, apart}, {1.8f, home}})
                             .Event(0.3f, "whoosh"));
}

}  // namespace

void ThePipe(const Stage& stage) {
    Level level(stage, themes::sunset, R"(
        | S                       F |
        |###############      ######| 4
        |###############^^^^^^######|)");
    W2Level7Objects& record = stage.events.w2Level7Objects;
    record.centerPipePlatformLeftAnim = AddPipeHalf(level, "left", {0.99f, -0.4f}, -0.45f);
    // The homes are 0.31 apart, exactly one collider's width, so the closed halves meet without a
    // gap. Parted, they stand at 0.54 and 1.75, which opens 0.9 between them.
    record.centerPipePlatformRightAnim = AddPipeHalf(level, "right", {1.3f, -0.4f}, 0.45f);
    record.centerPipePlatformMoveTrigger = level.Gate("W2L7CenterPipePlatformMove", -0.45f);
    record.spikeFromLeft = level.Dart({-4.3f, -0.44f}, {4.4f, -0.44f}, 5);
    record.spikeFromLeftTrigger = level.Gate("W2L7SpikeFromLeft", -0.4f);
    // Covers heights -0.25 to -0.15, a thin layer right on top of the closed pipe.
    record.onThePlatformTrigger = level.Zone("W2L7OnThePlatform", {1.15f, -0.2f}, {0.6f, 0.1f});
    record.checkForJumpTrigger = level.Zone("W2L7CheckForJump", {1.7f, 0.6f}, {1.4f, 0.6f});
    record.spikeFromBottom = level.HiddenSpike({3.25f, -0.75f}, Facing::up);
    // Runs from 2.25, the edge of the far floor, to 3.25, where the hidden spike waits.
    record.checkForGroundTrigger = level.Zone("W2L7CheckForGround", {2.75f, -0.7f}, {1, 0.1f});
}

}  // namespace trap
