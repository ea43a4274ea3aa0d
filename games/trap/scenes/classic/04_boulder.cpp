// A hole that moves, a boulder and a toppling wall.
// The hole moves to where you would land. Upstairs, duck in each dip.
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/ease.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/visual.h"
#include "games/trap/scenes/classic/levels.h"

namespace trap {

using engine::Animator;
using engine::Clip;
using engine::Collider;
using engine::Graphic;
using engine::Object;
using engine::Vec2;
namespace ease = engine::ease;

namespace {

// Sets up a level walked leftwards below and rightwards above, with a sliding piece of floor, a
// boulder that rolls both ways and a spiked wall that topples. Each moving thing gets a set of
// named clips, and its player goes into stage.events.level4Objects beside the triggers meant for
// it. Clip events call components by name, so the strings given to Event and On must match
// exactly. Clips that follow one another share their end and start poses, which keeps the motion
// unbroken.
Animator& AddBoulder(Level& level) {
    constexpr Vec2 right{5.29f, 0.903f}, left{-5.2f, 0.903f};
    constexpr float seconds = 2.3f;
    Object& ball = AddBall(level.root, "boulder", right, 0.46f);
    Animator& states = AddStates(ball, "default");
    states
        .Add(Clip("MovingBallLeft", seconds)
                 .Position("", {{0, right}, {seconds, left}})
                 .Event(0, "RotateLeft")
                 .Event(0, "thud")
                 .Event(seconds, "LeftEnd"))
        .Add(Clip("MovingBalRight", seconds)
                 .Position("", {{0, left}, {seconds, right}})
                 .Event(0, "RotateRight")
                 .Event(0, "thud"));
    RotateBall& roll = ball.Add<RotateBall>();
    states.On("RotateLeft", {roll, &RotateBall::RotateLeft})
        .On("RotateRight", {roll, &RotateBall::RotateRight})
        .On("LeftEnd", {ball.Add<ObstacleObjectTriggersScript>(),
                        &ObstacleObjectTriggersScript::TriggerAnEventWhenBallReachedLeftEnd});
    return states;
}

}  // namespace

void TheBoulder(const Stage& stage) {
    Level level(stage, themes::meadow, R"(
        |                         F |
        |      ###   #####   #######|
        |    #######################|
        |                           |
        |##                         |
        |##                      S  |
        |##########11  #############| 4)");
    Level4Objects& record = stage.events.level4Objects;
    record.movingGroundAnim = AddStates(level.Piece('1'), "default");
    // The piece rests for 0.15 s, then slides 0.6 to the right. That closes the two-column gap
    // beside it and opens an equal one where it stood.
    record.movingGroundAnim->Add(
        Clip("Moving", 0.35f).Position("", {{0.15f, {}}, {0.35f, {0.6f, 0}}}).Event(0.3f, "thud"));
    // The walk starts at the right, so x = 0.55 is reached just before the gap.
    record.startMovingGroundTrigger = level.Gate("L4StartMovingGround", 0.55f, -1.05f, -0.2f);
    record.ballAnim = AddBoulder(level);
    record.startShowingUpBallTrigger = level.Gate("L4BallShowsUp", -1.9f, 0.45f);

    constexpr Vec2 away{4.12f, 1.21f}, standing{2.5f, 1.21f}, lying{2.1f, 0.4f};
    // Starts at the pose that opens SpikeShowsUp; its children follow every move and turn of this
    // parent.
    Object& wall = level.root.AddChild("FallingWall", away);
    Object& bricks = level.Slab(wall, "WallBricks", {0.5f, 0}, {1, 6});
    // The slab would otherwise be a solid block. Only the spikes added below are left to touch.
    bricks.Get<Collider>()->SetEnabled(false);
    bricks.Get<Graphic>()->order = order::hazard;
    AddSpikes(bricks, {-0.15f, 0}, 6, Facing::left);
    record.fallingWallAnim = AddStates(wall, "Default");
    // SpikeShowsUp ends at the standing pose that FallingWall holds for its first 0.6 s. Position
    // and rotation use the same key times, so the wall reaches its lying place and its 90 degrees
    // together at 1 s, rests until 1.3 s, then is thrown up and to the right while turning back to
    // -120.
    record.fallingWallAnim
        ->Add(Clip("SpikeShowsUp", 0.3f).Position("", {{0, away}, {0.3f, standing, ease::Out}}).Event(0.2f, "thud"))
        .Add(Clip("FallingWall", 2)
                 .Position("", {{0.6f, standing}, {1, lying, ease::In}, {1.3f, lying}, {2, {6, 2}}})
                 .Rotation("", {{0.6f, 0}, {1, 90, ease::In}, {1.3f, 90}, {2, -120}})
                 .Event(1, "thud")
                 .Event(1.3f, "crack"));
    record.spikeWallShowsUpTrigger = level.Gate("L4SpikeWallShowsUp", 0, 0.45f);
    record.StartMovingBallTowardsRightTrigger = level.Zone("L4BallMoveTowardsRight", {2.3f, 1.2f}, {2.6f, 2});
}

}  // namespace trap
