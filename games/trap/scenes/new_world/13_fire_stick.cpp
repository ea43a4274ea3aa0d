// A turning stick of fire bars the way.
// Tread on the loose brick, and let it deal with the fire.
#include "engine/animation/clip.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "engine/render/sprite.h"
#include "games/trap/scenes/new_world/levels.h"

namespace trap {

using engine::Body;
using engine::BodyType;
using engine::Clip;
using engine::Object;
using engine::Sprite;
using engine::Vec2;

// The stick is drawn a little small, so that the way over it and the brick stay low, below the lives and the level
// number.
void TheFireStick(const Stage& stage) {
    Level level(stage, themes::midnight, R"(
        |     =====                 |
        |==                         |
        |                           |
        |   ==                      |
        | S                       F |
        |###########################| 4)");
    W2Level13Objects& record = stage.events.w2Level13Objects;
    constexpr Vec2 hub{0.151f, -1.4f};
    AddPicture(level.root, "hub", hub);
    Object& stick = level.root.AddChild("FireStick", hub);
    stick.SetLocalScale(Vec2{0.75f});
    stick.Add<RotateCircularSpike>();
    for (const Vec2 place : W1L13FireBallAddForce::ballPlaces) {
        Object& ball = AddBall(stick, "fire", place, 0.11f);
        ball.Get<Sprite>()->order = order::prop;
        ball.Add<Body>(BodyType::kinematic).drag = 0.3f;
    }
    record.FireBallAddForceScript = stick.Add<W1L13FireBallAddForce>();

    // A step up at the end of the ledge, over the stick's reach.
    constexpr Vec2 loose{-0.75f, 0.5f};
    Object& brick = level.Slab("LooseBrick", loose);
    Clip fall = Falling(brick, 0.8f, -0.9f);
    record.brickFallToFireBallAnim =
        AddClip(brick, fall.Event(0, "crack").Event(fall.length, "thud").Event(fall.length, "Break"));
    record.brickFallOnFireTrigger = level.Zone("W2L13BrickFallToFireBall", loose + Vec2{0, 0.205f}, {0.6f, 0.1f});
    record.brickFallToFireBallAnim->On(
        "Break", {brick.Add<AnimationEventsHandler>(), &AnimationEventsHandler::StopFireStickAndBreak});
}

}  // namespace trap
