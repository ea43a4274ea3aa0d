// A minefield before the submarine.
// One mine is awake. Keep ahead of it, all the way to the submarine.
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/ease.h"
#include "engine/animation/motions.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/ui/palette.h"
#include "games/trap/scenes/classic/levels.h"
#include "games/trap/tags.h"

namespace trap {

using engine::Bob;
using engine::Body;
using engine::BodyType;
using engine::BoxCollider;
using engine::Clip;
using engine::ClipPlayer;
using engine::Object;
using engine::Vec2;
namespace ease = engine::ease;
namespace palette = engine::palette;

void TheDock(const Stage& stage) {
    Level level(stage, themes::reef, R"(
        |###########################| 2
        |                          #| 5
        |  S                       #|
        |                          #| 4
        |#################    ######| 3)");
    W1Level8Objects& record = stage.events.w1Level8Objects;
    record.spikeBallsParent = level.root.AddChild("SpikeBalls");
    for (const Vec2 place :
         {Vec2{-2.3f, -1}, {-1.9f, 1.4f}, {-0.3f, -0.9f}, {-0.1f, -0.2f}, {0.9f, -1}, {1.9f, 1.3f}, {3.4f, 0.3f}}) {
        Bob(AddBall(*record.spikeBallsParent, "mine", place, 0.17f, tags::spikeBall), {0, 0.04f}, 2.5f);
    }

    constexpr Vec2 lair{-1.122f, -0.528f};
    Object& ball = AddBall(level.root, "mine", lair, 0.17f);
    ball.Add<Body>(BodyType::kinematic);
    ClipPlayer& waking = AddClip(ball, Clip("Wake", 0.5f)
                                           .Position("", {{0, lair}})
                                           .Rotation("", {{0, 0}})
                                           .Scale("", {{0, Vec2{1}}, {0.5f, Vec2{1.4f}, ease::OutBack}})
                                           .Tint("", {{0, {}}, {0.3f, palette::coral.light}})
                                           .Event(0, "spike")
                                           .Event(0.5f, "StartFollowing"));
    waking.On("StartFollowing", {ball.Add<SpikeBallMoveTowardsPlayer>(), &SpikeBallMoveTowardsPlayer::StartFollowing});
    record.spikeBallMoveAnim = waking;
    record.spikeBallMoveTrigger = level.Gate("L_8SpikeMove", -2.2f);

    record.submarineEmpty = AddArea(level.root, "SubmarineEmpty", tags::submarine, {0.9f, 0.6f}, {0.6f, 0.7f});
    Bob(AddPicture(*record.submarineEmpty, "submarine").object(), {0, 0.05f}, 2);
    // The way down lies clear of the controls, which cover the floor at either side. The shaft's right face lies a
    // little proud of the tiles, or the submarine's tail would cross into the rock and over the Down button.
    constexpr float exitX = 1.65f;
    level.root.AddChild("Face", {2.2f, -1.8f}).Add<BoxCollider>(Vec2{0.1f, 0.9f});
    Bob(AddPicture(level.root, "down", {exitX, -1.1f}, order::decor).object(), {0, 0.1f}, 1);
    record.showNextLevelTrigger = level.Zone("L_8ShowNextLevel", {exitX, -2.2f}, {1.2f, 0.2f});
}

}  // namespace trap
