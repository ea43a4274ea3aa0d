// The new world's first ten levels.
#include "games/trap/scenes/scenes.h"

namespace trap {
namespace {

// Builds ten levels, one function each, which AddSunsetLevels runs in a fixed order. A builder
// draws the ground from a text map, adds slabs, spikes and scripts at hand-set places, and pairs a
// clip with the trigger meant for it in the level's record in stage.events. Players, colliders and
// scripts are kept there as well when something has to reach them later. TheWheel and UnseenBlocks
// write no record themselves and leave their motion to the scripts they attach.
void TheWheel(const Stage& stage) {
    Level level(stage, themes::sunset, R"(
        | S                    *   F|
        |########           ########| 4)");
    level.Sign({-2.6f, -1.05f}, "Mind the gap");
    AddHub(*level.Orbit<RotateAroundBlockW2>({0, -1.1f}, 1, 3).box, 1);
}

/// Learn where they are.
void ElevenSpikes(const Stage& stage) {
    Level level(stage, themes::sunset, R"(
        | S                         |
        |#######################    |
        |                           | 3
        |F                          |
        |###########################| 4)");
    // The heights of the two floors' surfaces: the player crosses the upper one to the right,
    // drops down, and comes back along the lower one.
    constexpr float top = 0.45f, bottom = -1.05f;
    constexpr Vec2 places[] = {{-2.1f, top},    {-0.3f, top},    {-3, bottom},   {-2.7f, bottom},
                               {-1.2f, bottom}, {-0.9f, bottom}, {2.4f, bottom}, {1.5f, top},
                               {3.85f, bottom}, {0.6f, bottom},  {0.9f, bottom}};
    Level6Objects& record = stage.events.level6Objects;
    for (std::size_t i = 0; i < std::size(places); ++i) {
        record.spikes[i] = {
            level.HiddenSpike(places[i], Facing::up),
            level.Zone(std::string("L6") + record.spikeKeywords[i], places[i] + Vec2{0, 0.55f}, {0.7f, 1.1f})};
    }
}

/// One unseen block bumps you into the pit, and the other is the way across.
void UnseenBlocks(const Stage& stage) {
    Level level(stage, themes::sunset, R"(
        |   ==                      |
        | S ==        *           F |
        |#######   ######       ####| 3
        |#######^^^######^^^^^^^####|)");
    for (const Vec2 place : {Vec2{-1.6f, -0.3f}, {1.8f, -1.2f}}) {
        Object& block = level.Slab("UnseenBlock", place);
        // Hides the picture and leaves the slab's collider on, so the block can be bumped or stood
        // on unseen.
        block.Get<Graphic>()->SetEnabled(false);
        block.Add<ShowSpriteOnPlayer>();
    }
    // Marks the second block, 0.25 above its centre. It hangs on the root, so hiding the block
    // leaves it in view.
    Breathe(AddPicture(level.root, "spark", {1.8f, -0.95f}).object(), 0.3f, 1);
}

/// The platform turns over while you are in the air, so walk onto it.
void TheFlipper(const Stage& stage) {
    Level level(stage, themes::sunset, R"(
        |                     ######|
        |                           | 5
        |F                  ^      S|
        |###########     ###########| 4)");
    Level8Objects& record = stage.events.level8Objects;
    Object& platform = level.Slab("FlippingPlatform", {0, -1.2f}, {5, 1});
    platform.Get<Graphic>()->order = order::terrain - 1;
    // They sit on the underside, so half a turn of the platform puts them on top.
    AddSpikes(platform, {0, -0.15f}, 5, Facing::down);
    AddPicture(platform, "hub");
    record.platformThatRotates = platform.Add<RotateWhenNotGrounded>();

    Object& brick = level.Slab("BrickWithSpikes", {2.75f, 0.6f});
    // With its own collider off the brick strikes with its spikes alone, and nothing solid comes
    // down through the floor when it drops.
    brick.Get<Collider>()->SetEnabled(false);
    AddSpikes(brick, {0, -0.15f}, 2, Facing::down);
    record.brickSpikeFall = {AddClip(brick, Falling(brick, 0, -2.8f).Event(0, "crack")),
                             level.Gate("L8BrickSpikeFall", 3.3f)};

    // The anchor holds the place on the floor, this child is left free to follow the player, and
    // the spike made inside it pops up by its own clip. The child must exist before the next
    // statement uses it.
    record.spikeThatFollowsPlayer = level.root.AddChild("Anchor", {-2, -1.05f}).AddChild("SpikeThatFollowsPlayer");
    record.spikeFromGround = {Level::HiddenSpike(*record.spikeThatFollowsPlayer, {}, Facing::up),
                              level.Gate("L8SpikeFromGround", -1.5f)};
    // The player walks left here, so the gate at -1.5, where the spike comes up, is met before
    // this one at -2, where it starts to follow.
    record.makeSpikeFollowPlayerTrigger = level.Gate("L8MakeSpikeFollowPlayer", -2);
}

/// The button shows the way, but only while you stand on it.
void HiddenBricks(const Stage& stage) {
    Level level(stage, themes::sunset, R"(
        |S                         F|
        |#######            ########| 4)");
    Level10Objects& record = stage.events.level10Objects;
    DressButton(level.root.AddChild("PressingButton", {-3.15f, -1.05f}).Add<PressingButtonScript>());
    record.rotatingBrick = level.Orbit<RotateBlockAroundBrick>({-0.15f, -1.05f}, 1.1f, 3);
    // Stands at the very centre of the rotating brick's orbit.
    record.stillBrick = level.Slab("StillBrick", {-0.15f, -1.05f});
    record.stillBrick->Add<ShowSpriteOnPlayer>();
    record.topSpike = {level.Dart({-2.1f, 2.5f}, {-2.1f, -1.1f}, 12), level.Gate("L10TopSpike", -2.55f)};
    for (std::size_t i = 0; i < record.groundSpikes.size(); ++i) {
        const float step = static_cast<float>(i);
        // Neighbours stand 0.25 apart and come up 0.04 s after one another, so one gate sets off a
        // ripple that runs away from the player: the third spike is at 2.85 with a delay of 0.08.
        record.groundSpikes[i] =
            level.HiddenSpike({2.35f + 0.25f * step, -1.05f}, Facing::up, {.hold = 0.8f, .delay = 0.04f * step});
    }
    record.groundSpikesTrigger = level.Gate("L10GroundSpikes", 1.9f);
}

/// Duck under the dart, and jump over the pale stone upstairs.
void TheLongSpike(const Stage& stage) {
    Level level(stage, themes::sunset, R"(
        |                         F |
        |           ################|
        |      #####################|
        |                           |
        |    ==                     |
        |                           |
        |##                         |
        |##                       S |
        |###########################| 4)");
    Level9Objects& record = stage.events.level9Objects;
    record.spikeLeftToRight = {level.Dart({-3.6f, -0.74f}, {4.4f, -0.74f}, 7),
                               level.Gate("L9SpikeLeftToRight", 2.7f, -1.05f, 0.4f)};
    record.spikeFromGround = {level.HiddenSpike({-1.8f, -1.05f}, Facing::up),
                              level.Gate("L9SpikeFromGround", -1.4f, -1.05f, 0.4f)};

    Object& lance = level.root.AddChild("ExtraLongSpike", AnimateExtraLongSpike::home);
    AddSpikes(lance, {0.29f, 0}, 1, Facing::left).SetLocalScale({0.8f, 1});
    // The picture is 3.3 long before its quarter turn, which lays it over the area below. Both are
    // centred on 1.9 and reach from 0.25 to 3.55, so the tip at 0.29 covers their left end.
    AddPicture(lance, "shaft", {1.9f, 0}, order::hazard - 1, {0.15f, 3.3f}).object().SetLocalRotation(90);
    AddArea(lance, "Shaft", tags::obstacle, {1.9f, 0}, {3.3f, 0.1f});
    record.extraLongSpike = lance.Add<AnimateExtraLongSpike>();
    // The picture shows where the trigger lies. At 0.2 wide it is small enough to jump over.
    AddPicture(level.Zone("L9ShowExtraLongSpike", {-1.25f, 0.8f}, {0.2f, 0.1f}), "button-base", {0, -0.07f});
}

// Adds one half of the pipe and the clip that moves it aside and back. The half keeps still until
// 0.3 s, is out by 0.45, waits until 1.4 and is home again at 1.8. A negative swerve goes left.
// Ending at home leaves it ready to be played again.
ClipPlayer& AddPipeHalf(Level& level, const std::string& side, Vec2 home, float swerve) {
    Object& half = AddPicture(level.root, "pipe-" + side, home).object();
    half.Add<BoxCollider>(Vec2{0.31f, 2}, Vec2{0, -0.85f});
    const Vec2 apart = home + Vec2{swerve, 0};
    return AddClip(half, Clip("Part", 1.8f)
                             .Position("", {{0.3f, home}, {0.45f, apart}, {1.4f, apart}, {1.8f, home}})
                             .Event(0.3f, "whoosh"));
}

/// The pipe parts once, and a dart comes for whoever waits for it standing.
void ThePipe(const Stage& stage) {
    Level level(stage, themes::sunset, R"(
        | S                        F|
        |##############       ######| 4
        |##############^^^^^^^######|)");
    W2Level7Objects& record = stage.events.w2Level7Objects;
    record.centerPipePlatformLeftAnim = AddPipeHalf(level, "left", {0.99f, -0.4f}, -0.45f);
    // The halves are 0.31 wide and 0.31 apart, so they touch when closed. Moving 0.45 each way
    // opens a hole 0.9 wide.
    record.centerPipePlatformRightAnim = AddPipeHalf(level, "right", {1.3f, -0.4f}, 0.45f);
    record.centerPipePlatformMoveTrigger = level.Gate("W2L7CenterPipePlatformMove", -0.1f);
    record.spikeFromLeft = {level.Dart({-4.3f, -0.44f}, {4.4f, -0.44f}, 5), level.Gate("W2L7SpikeFromLeft", -0.4f)};
    // The halves' colliders end at -0.4 + 0.15 = -0.25, where this strip begins, so it notices
    // someone standing on the pipe.
    record.onThePlatformTrigger = level.Zone("W2L7OnThePlatform", {1.15f, -0.2f}, {0.6f, 0.1f});
    record.checkForJumpTrigger = level.Zone("W2L7CheckForJump", {1.7f, 0.6f}, {1.4f, 0.6f});
    record.spikeFromBottom = {level.HiddenSpike({3.25f, -0.75f}, Facing::up),
                              level.Zone("W2L7CheckForGround", {2.75f, -0.7f}, {1, 0.1f})};
}

/// The button sinks the wall, and brings a great deal else: do not stay to watch.
void TheWall(const Stage& stage) {
    Level level(stage, themes::sunset, R"(
        |S                         F|
        |###########################| 4)");
    W2Level8Objects& record = stage.events.w2Level8Objects;
    // An empty parent at the origin, so the fall moves the whole wall by -4.25 from 0, whatever
    // the place of the slab inside it.
    Object& wall = level.root.AddChild("Wall");
    level.Slab(wall, "WallBricks", {3.15f, 1.05f}, {1, 14}).Get<Graphic>()->order = order::terrain - 1;
    FallDone& relay = wall.Add<FallDone>();
    record.wallFallAnim =
        AddClip(wall, Falling(wall, 0, -4.25f).Event(0, "thud").Event(0.55f, "Ball").Event(0.7f, "Brick"));
    // The wall's own clip sets off the next two traps through the relay, 0.55 s and 0.7 s after it
    // starts.
    record.wallFallAnim->On("Ball", {relay, &FallDone::PlaySpikeLeftToRight})
        .On("Brick", {relay, &FallDone::PlayBrickWithButtonFall});

    constexpr Vec2 lair{5.620999f, 1.543f};
    Object& ball = AddBall(level.root, "boulder", lair, 0.44f);
    // The sweep keeps the height of the lair and turns the ball by 900 degrees, two and a half
    // turns, on its way to the left.
    record.ballWithSpikeAnim = AddClip(ball, Clip("Sweep", 1.5f)
                                                 .Position("", {{0, lair}, {1.5f, {-5, lair.y}}})
                                                 .Rotation("", {{0, 0}, {1.5f, 900}})
                                                 .Event(0, "whoosh"));
    // One parent for the three steps, so a single clip carries them off with their spacing kept.
    Object& steps = level.root.AddChild("Steps");
    for (const Vec2 place : {Vec2{-1.5f, -0.6f}, {-0.3f, 0}, {0.9f, 0.55f}}) level.Slab(steps, "Step", place);
    record.bricksToLeftAnim = AddClip(steps, Clip("Leave", 1.5f).Position("", {{0, {}}, {1.5f, {-5.5f, 0}, ease::In}}));

    Object& brick = level.Slab("BrickWithButton", {2.04f, 1.057f}, {3, 1});
    DressButton(brick.AddChild(PressingButtonScript::oneShotName, {0.2f, 0.15f}).Add<PressingButtonScript>());
    // Reaches from 0.14 to 0.2 below the brick's centre, so it juts out of the underside and meets
    // whoever stands beneath. The collider is recorded so that it can be switched on its own.
    record.brickWithButtonTriggerBoxCollider =
        AddArea(brick, "Underside", tags::obstacle, {0, -0.17f}, {0.8f, 0.06f}).Get<Collider>();
    record.brickWithButtonAnim = AddClip(brick, Falling(brick, 0.2f, -0.9f).Event(0.72f, "thud"));
    record.spikeFromRightSide = {level.Dart({3, -0.28f}, {-4.4f, -0.28f}, 5.5f),
                                 level.Gate("W2L8SpikeFromRightSide", -2.6f)};
    // A player on the way up crosses the lower strip first and then this one; on the way down the
    // order is reversed, and the lower strip comes last.
    level.Zone("W2L8ShowArrow", {0, 2.5f}, {8, 0.4f});
    level.Zone("W2L8HideArrow", {0, 1.6f}, {8, 0.1f});
}

/// Step to each edge, and wait.
void ThePillars(const Stage& stage) {
    Level level(stage, themes::sunset, R"(
        |###########################| 3
        |                          #| 4
        |                         F#|
        |                     ######|
        |               ###   ######|
        | S       ###   ###   ######|
        |######   ###   ###   ######| 3
        |######^^^###^^^###^^^######|)");
    // Each spike reaches into the gap that follows its gate: the left one to 3.75 - 1.9 = 1.85,
    // the top one down to 1.35 - 1.9 = -0.55. The fields must stay in the order in which the
    // record declares them.
    stage.events.w2Level9Objects = {
        .spikeLeft = {level.HiddenSpike({3.75f, 0.05f}, Facing::left, {.reach = 1.9f, .hold = 0.9f, .delay = 0.2f}),
                      level.Gate("W2L9SpikeLeft", 1.15f)},
        .spikeTop = {level.HiddenSpike({0, 1.35f}, Facing::down, {.reach = 1.9f, .hold = 0.9f}),
                     level.Gate("W2L9SpikeTop", -0.65f)}};
}

/// The last brick is ticklish.
void TheBouncer(const Stage& stage) {
    Level level(stage, themes::sunset, R"(
        |                   ########|
        |                           | 3
        |                          F|
        |                        ###| 5
        |S   *                   ###|
        |#######                 ###| 3
        |#######^^^^^^^^^^^^^^^^^###|)");
    for (const Vec2 place : {Vec2{-1.35f, -0.6f}, {-0.15f, -0.1f}, {1.05f, 0.35f}}) level.Slab("Step", place);
    // The clip drops the brick from home to low by 0.45 s, holds it there until 1.2, throws it up
    // past home to high and settles at home by 2, so it can be played again without a jump.
    constexpr Vec2 home{2.275f, 0.747f}, high{2.275f, 1.5f}, low{2.275f, -2.7f};
    stage.events.w2Level10Objects.brickBounce = {
        AddClip(level.Slab("BouncingBrick", home), Clip("Bounce", 2)
                                                       .Position("", {{0.1f, home},
                                                                      {0.45f, low, ease::In},
                                                                      {1.2f, low},
                                                                      {1.6f, high, ease::Out},
                                                                      {2, home, ease::InOut}})
                                                       .Event(0.4f, "thud")
                                                       .Event(1.2f, "whoosh")),
        level.Gate("W2L10BrickBounceStart", 1.15f, 0.5f)};
}

}  // namespace

void AddSunsetLevels(const Stage& stage) {
    // The order here is the order of building. The names turn into pointers of one type, so a new
    // builder needs the same signature as the rest.
    for (const auto build : {TheWheel, ElevenSpikes, UnseenBlocks, TheFlipper, HiddenBricks, TheLongSpike, ThePipe,
                             TheWall, ThePillars, TheBouncer})
        build(stage);
}

}  // namespace trap
