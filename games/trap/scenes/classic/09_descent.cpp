// The long way down in the submarine.
// Keep up with the screen, stay well above what your bombs will hit, and mind what falls from above.
#include <fmt/core.h>

#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/ease.h"
#include "engine/animation/motions.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "games/trap/scenes/classic/levels.h"
#include "games/trap/scenes/classic/sea.h"
#include "games/trap/tags.h"

namespace trap {

using engine::Bob;
using engine::Body;
using engine::BodyType;
using engine::BoxCollider;
using engine::Clip;
using engine::ClipPlayer;
using engine::Collider;
using engine::Object;
using engine::Vec2;
namespace ease = engine::ease;

namespace {

/// A row of mines that comes down from above like a falling leaf. `middle` is relative to `place`.
ClipPlayer& AddSpikeGroup(Level& level, int number, Vec2 place, Vec2 middle = {}) {
    Object& group = level.root.AddChild(fmt::format("FirstObstacles ({})", number + 3), place);
    auto& manager = group.Add<SpikeGroupFallManager>();
    manager.leftPivot = group.AddChild("Left", middle - Vec2{0.7f, 0});
    manager.rightPivot = group.AddChild("Right", middle + Vec2{0.7f, 0});
    for (int i = 0; i < 5; ++i)
        manager.allChildren.emplace_back(
            AddBall(*manager.leftPivot, "mine", {0.35f * static_cast<float>(i), 0}, 0.17f));

    ClipPlayer& player = AddClip(
        group,
        Clip("Tumble", 3.6f)
            .Position("", {{0, place}, {3.6f, place - Vec2{0, 14}}})
            .Rotation("Left",
                      {{0, 0}, {0.6f, -35, ease::InOut}, {1.2f, 0, ease::InOut}, {2.4f, 0}, {3.6f, -60, ease::InOut}})
            .Rotation("Right", {{1.2f, 0}, {1.8f, 35, ease::InOut}, {2.4f, 0, ease::InOut}})
            .Event(0, "whoosh")
            .Event(0, "SwitchParent2")
            .Event(1.2f, "SwitchParent")
            .Event(2.4f, "SwitchParent2")
            .Event(3.6f, "ResetGroupSpike"));
    player.On("SwitchParent", {manager, &SpikeGroupFallManager::SwitchParent})
        .On("SwitchParent2", {manager, &SpikeGroupFallManager::SwitchParent2})
        .On("ResetGroupSpike", {manager, &SpikeGroupFallManager::ResetGroupSpike});
    AddArea(level.root, fmt::format("L_9SpikeGroupFall{}", number), "", {0, place.y + middle.y - 0.6f}, {8, 0.1f});
    return player;
}

/// It carries the deadly top of the screen, the solid bottom, and the backdrop. The top comes down below the lives and
/// the level number, and the bottom stands on the controls, so that the submarine is never behind them.
Object& AddScroller(Level& level) {
    constexpr float spikesY = -0.58f, floorTop = -3.63f;  // below the scroller, which rides a little above the screen
    Object& scroller = AddArea(level.root, "Scroller", "", ScrollCameraAndCollider::home, {1, 0.1f});
    scroller.Add<Body>(BodyType::kinematic);
    level.Slab(scroller, "Ceiling", {0, spikesY + tile}, {27, 2}).Get<Collider>()->SetEnabled(false);
    AddSpikes(scroller, {0, spikesY}, 27, Facing::down);
    level.root.Find("Backdrop")->SetParent(scroller);
    Object& floor = scroller.AddChild("BottomOfScreen", {0, floorTop - 0.5f});
    floor.Add<Body>(BodyType::kinematic);
    floor.Add<BoxCollider>(Vec2{8, 1});
    return scroller;
}

}  // namespace

void TheDescent(const Stage& stage) {
    Level level(stage, themes::abyss, R"(
        |#                         #| 7
        |##                       ##| 3
        |###                     ###| 7
        |##############          ###| 2
        |###                     ###| 10
        |###          ##############| 2
        |####                   ####| 10
        |##############         ####| 2
        |###                     ###| 10
        |###          ##############| 2
        |###                     ###| 10
        |###        #####        ###| 2
        |###                     ###| 10
        |####       ################| 2
        |###                     ###| 10
        |#############           ###| 2
        |###                     ###| 10
        |####       ################| 2
        |###                     ###| 10
        |##############          ###| 2
        |###                     ###| 12
        |#############       #######| 4)",
                -37.05f);
    W1Level9Objects& record = stage.events.w1Level9Objects;
    record.startPos = level.Start();
    level.Start().SetPosition(record.start);
    StartInSubmarine(level);
    AddArea(level.root, "Level9Reached", "", {0, 0.75f}, {8, 0.1f});
    level.Zone("L_9StartScrollingCamera", {0, 0.3f}, {8, 0.1f});
    record.startDroppingBombsTrigger = level.Zone("L_9StartDroppingBombs", {0, 0.3f}, {8, 0.1f});
    // The way out is in reach of the submarine on the bottom of the screen, where the camera stops.
    Bob(AddPicture(level.root, "down", {0.9f, -35.35f}, order::decor).object(), {0, 0.1f}, 1);
    AddArea(level.root, "Finish", tags::finish, {0.9f, -35.95f}, {2.1f, 0.2f});

    Object& scroller = AddScroller(level);
    record.scrollCameraObject = scroller.Add<ScrollCameraAndCollider>();
    record.scrollCameraObject->gameCamera = stage.camera.object();
    record.scrollCameraObject->spikeGroupFallAnims = {AddSpikeGroup(level, 1, {0, -13.69f}),
                                                      AddSpikeGroup(level, 2, {0.651f, -23.72f}),
                                                      AddSpikeGroup(level, 3, {-1.55f, -8}, {0.35f, -21.5f})};
}

}  // namespace trap
