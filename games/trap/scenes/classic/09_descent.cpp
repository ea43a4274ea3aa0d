// The long way down in the submarine.
// Keep up with the screen, stay well above what your bombs will hit, and mind what falls from above.
#include "games/trap/scenes/classic/levels.h"
#include "games/trap/scenes/classic/sea.h"

namespace trap {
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

/// It carries the deadly top of the screen, the solid bottom, and the backdrop.
Object& AddScroller(Level& level) {
    Object& scroller = AddArea(level.root, "Scroller", "", ScrollCameraAndCollider::home, {1, 0.1f});
    scroller.Add<Body>(BodyType::kinematic);
    AddSpikes(scroller, {0, -0.04f}, 27, Facing::down);
    level.root.Find("Backdrop")->SetParent(scroller);
    Object& floor = scroller.AddChild("BottomOfScreen", {0, -5.1f});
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
        |###                     ###| 13
        |###############       #####| 3)",
                -37.05f);
    W1Level9Objects& record = stage.events.w1Level9Objects;
    record.startPos = level.Start();
    StartInSubmarine(level);
    AddArea(level.root, "Level9Reached", "", {0, 0.9f}, {8, 0.1f});
    level.Zone("L_9StartScrollingCamera", {0, 0.3f}, {8, 0.1f});
    record.startDroppingBombsTrigger = level.Zone("L_9StartDroppingBombs", {0, 0.3f}, {8, 0.1f});
    Bob(AddPicture(level.root, "down", {1.5f, -36}, order::decor).object(), {0, 0.1f}, 1);
    AddArea(level.root, "Finish", tags::finish, {1.5f, -36.6f}, {2.1f, 0.2f});

    Object& scroller = AddScroller(level);
    record.scrollCameraObject = scroller.Add<ScrollCameraAndCollider>();
    record.scrollCameraObject->gameCamera = stage.camera.object();
    record.scrollCameraObject->spikeGroupFallAnims = {AddSpikeGroup(level, 1, {0, -13.69f}),
                                                      AddSpikeGroup(level, 2, {0.651f, -23.72f}),
                                                      AddSpikeGroup(level, 3, {-1.55f, -8}, {0.35f, -21.5f})};
}

}  // namespace trap
