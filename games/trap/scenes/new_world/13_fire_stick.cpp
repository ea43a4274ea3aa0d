// A turning stick of fire bars the way.
// Tread on the loose brick, and let it deal with the fire.
#include "games/trap/scenes/new_world/levels.h"

namespace trap {

void TheFireStick(const Stage& stage) {
    Level level(stage, themes::midnight, R"(
        |       ====                |
        |    ==                     |
        |                           |
        |==                         |
        |                           |
        |   ==                      |
        | S                       F |
        |###########################| 4)");
    W2Level13Objects& record = stage.events.w2Level13Objects;
    constexpr Vec2 hub{0.151f, -1.4f};
    AddPicture(level.root, "hub", hub);
    Object& stick = level.root.AddChild("FireStick", hub);
    stick.Add<RotateCircularSpike>();
    for (const Vec2 place : W1L13FireBallAddForce::ballPlaces) {
        Object& ball = AddBall(stick, "fire", place, 0.11f);
        ball.Get<Sprite>()->order = order::prop;
        ball.Add<Body>(BodyType::kinematic).drag = 0.3f;
    }
    record.FireBallAddForceScript = stick.Add<W1L13FireBallAddForce>();

    Object& brick = level.Slab("LooseBrick", {0.151f, 1.045f});
    record.brickFallToFireBallAnim =
        AddClip(brick, Falling(brick, 0.5f, -0.9f).Event(0, "crack").Event(1.02f, "thud").Event(1.02f, "Break"));
    record.brickFallOnFireTrigger = level.Zone("W2L13BrickFallToFireBall", {0.151f, 1.25f}, {0.6f, 0.1f});
    record.brickFallToFireBallAnim->On(
        "Break", {brick.Add<AnimationEventsHandler>(), &AnimationEventsHandler::StopFireStickAndBreak});
}

}  // namespace trap
