// A wall stands before the flag.
// The button sinks the wall, and brings a great deal else: do not stay to watch.
#include "engine/animation/clip.h"
#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/visual.h"
#include "games/trap/scenes/new_world/levels.h"
#include "games/trap/tags.h"

namespace trap {

using engine::Clip;
using engine::Collider;
using engine::Graphic;
using engine::Object;
using engine::Vec2;
namespace ease = engine::ease;

void TheWall(const Stage& stage) {
    // The roof at the top right keeps whoever jumps over the sunken wall clear of the pause button.
    Level level(stage, themes::sunset, R"(
        |                         ##| 2
        |                           | 8
        | S                       F |
        |###########################| 4)");
    W2Level8Objects& record = stage.events.w2Level8Objects;
    Object& wall = level.root.AddChild("Wall");
    // Fourteen tiles are 4.2 high. The clip takes the parent from 0 to -4.25, which puts the top
    // of the bricks at 1.05 + 2.1 - 4.25 = -1.1, just under the floor's surface at -1.05.
    level.Slab(wall, "WallBricks", {3, 1.05f}, {1, 14}).Get<Graphic>()->order = order::terrain - 1;
    FallDone& relay = wall.Add<FallDone>();
    record.wallFallAnim =
        AddClip(wall, Falling(wall, 0, -4.25f).Event(0, "thud").Event(0.55f, "Ball").Event(0.7f, "Brick"));
    // The wall's own clip times the rest: 0.55 seconds in, the relay gets the call for "Ball", and
    // at 0.7 the one for "Brick". These names must match the events above.
    record.wallFallAnim->On("Ball", {relay, &FallDone::PlaySpikeLeftToRight})
        .On("Brick", {relay, &FallDone::PlayBrickWithButtonFall});

    constexpr Vec2 lair{5.620999f, 1.543f};
    Object& ball = AddBall(level.root, "boulder", lair, 0.44f);
    // Crosses from 5.62 to -5, beyond the room's sides at about 4.05 either way, so it starts and
    // ends out of the room. It makes two and a half turns on the way.
    record.ballWithSpikeAnim = AddClip(ball, Clip("Sweep", 1.5f)
                                                 .Position("", {{0, lair}, {1.5f, {-5, lair.y}}})
                                                 .Rotation("", {{0, 0}, {1.5f, 900}})
                                                 .Event(0, "whoosh"));
    // The steps share a parent at the origin, so one clip carries all three. Its shift of -5.5
    // takes even the rightmost from 0.9 to -4.6, past the left side.
    Object& steps = level.root.AddChild("Steps");
    for (const Vec2 place : {Vec2{-1.5f, -0.6f}, {-0.3f, 0}, {0.9f, 0.55f}}) level.Slab(steps, "Step", place);
    record.bricksToLeftAnim = AddClip(steps, Clip("Leave", 1.5f).Position("", {{0, {}}, {1.5f, {-5.5f, 0}, ease::In}}));

    Object& brick = level.Slab("BrickWithButton", {2.04f, 1.057f}, {3, 1});
    DressButton(brick.AddChild(PressingButtonScript::oneShotName, {0.2f, 0.15f}).Add<PressingButtonScript>());
    // Spans -0.2 to -0.14, so it sticks out 0.05 below the brick's underside at -0.15 and touches
    // what is beneath before the brick does. It is slightly narrower than the brick, 0.8 against
    // 0.9, which keeps it off things alongside.
    record.brickWithButtonTriggerBoxCollider =
        AddArea(brick, "Underside", tags::obstacle, {0, -0.17f}, {0.8f, 0.06f}).Get<Collider>();
    // Lands with its centre at -0.9, so its underside rests on the floor at -1.05.
    record.brickWithButtonAnim = AddClip(brick, Falling(brick, 0.2f, -0.9f).Event(0.72f, "thud"));
    record.spikeFromRightSide = level.Dart({3, -0.28f}, {-4.4f, -0.28f}, 5.5f);
    record.spikeFromRightSideTrigger = level.Gate("W2L8SpikeFromRightSide", -2.6f);
    level.Zone("W2L8ShowArrow", {0, 2.5f}, {8, 0.4f});
    // Lies below the zone above, so a player who rises past both meets this one first, and meets
    // it again on the way down.
    level.Zone("W2L8HideArrow", {0, 1.6f}, {8, 0.1f});
}

}  // namespace trap
