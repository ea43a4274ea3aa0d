// The new world's last nine levels.
#include "games/trap/scenes/scenes.h"

namespace trap {
namespace {

// Builds nine levels, one function each, which AddMidnightLevels runs in a fixed order. A builder
// makes a Level from a theme and a text map, then hangs its moving things on level.root. Where the
// level has a record in stage.events, the builder fills it with the clips, triggers and scripts
// that belong together. Clips reach scripts through named events, so a name must match where it is
// raised and where it is heard. Coordinates are written to fit the map above them, so a changed
// map calls for new numbers too.
void TwoWheels(const Stage& stage) {
    Level level(stage, themes::midnight, R"(
        |                          F|
        | S          ###         ###|
        |####        ###         ###| 3
        |####^^^^^^^^###^^^^^^^^^###|)");
    // The first entry spells out Vec2 because the list's element type is deduced from it; the bare
    // braces after it could not supply one.
    for (const Vec2 place : {Vec2{-1.65f, -0.8f}, {1.8f, -0.7f}}) {
        Object& hub = *level.Orbit<RotateAroundBlockW2>(place, 0.8f, 2).box;
        // The 0.8 is the one given to Orbit above, so change the two together.
        AddHub(hub, 0.8f);
        AddSaw(hub, {});
    }
}

/// The cracks are there to make you run under the roof. Step back, and climb over it.
void CrackingBricks(const Stage& stage) {
    Level level(stage, themes::midnight, R"(
        | S                        F|
        |###########     ###########| 3
        |###########^^^^^###########|)");
    W2Level12Objects& record = stage.events.w2Level12Objects;
    record.normalTileset15 = "trap/things/brick";
    record.tileSet15WithCracks = "trap/things/brick-cracked";
    for (std::size_t i = 0; i < record.bricks.size(); ++i) {
        // Subtracting 2 centres five bricks on x 0, from -2 to 2 tiles, which fills the five
        // spiked columns of the map.
        const float x = (static_cast<float>(i) - 2) * tile;
        record.bricks[i] = AddPicture(level.root, "brick", {x, -1.2f}, order::terrain);
        record.bricks[i]->object().Add<BoxCollider>(Vec2{tile});
        level.Zone(fmt::format("W2L12brick{}Crack", i + 1), {x, -1}, Vec2{0.1f});
    }

    Object& roof = level.Slab("FallingBricks", {0, 1.765f}, {5, 2});
    auto& handler = roof.Add<BricksFallAnimHandler>();
    // The edge is a child of the roof and comes down with it, just under its lower side.
    handler.killCollider = AddArea(roof, "KillEdge", tags::obstacle, {0, -0.33f}, {1.44f, 0.1f}).Get<Collider>();
    // "Kill" comes at 0 and "Spare" at 0.64 together with the thud, so the edge is deadly during
    // the fall and harmless once the roof lies there to be climbed.
    record.bricksFall = {
        AddClip(roof, Falling(roof, 0.05f, -0.75f).Event(0, "Kill").Event(0.64f, "Spare").Event(0.64f, "thud")),
        level.Gate("W2L12bricksFall", -0.98f)};
    record.bricksFall.anim->On("Kill", {handler, &BricksFallAnimHandler::EnableKillCollider})
        .On("Spare", {handler, &BricksFallAnimHandler::DisableKillCollider});

    constexpr float places[] = {-2.4f, 1.5f, 3};
    for (std::size_t i = 0; i < std::size(places); ++i) {
        // The gate stands 0.35 to the left of its spike, on the side the player comes from: the
        // spike at 1.5 has its gate at 1.15.
        record.spikes[i] = {level.HiddenSpike({places[i], -1.05f}, Facing::up),
                            level.Gate(fmt::format("W2L12Spike{}", i + 1), places[i] - 0.35f)};
    }
}

/// Tread on the loose brick, and let it deal with the fire.
void TheFireStick(const Stage& stage) {
    Level level(stage, themes::midnight, R"(
        |       ====                |
        |    ==                     |
        |                           |
        |==                         |
        |                           |
        |   ==                      |
        |S                        F |
        |###########################| 4)");
    W2Level13Objects& record = stage.events.w2Level13Objects;
    constexpr Vec2 hub{0.151f, -1.4f};
    AddPicture(level.root, "hub", hub);
    Object& stick = level.root.AddChild("FireStick", hub);
    stick.Add<RotateCircularSpike>();
    // The places come from the script that is added to the stick below, so balls and script share
    // one table. As children of the stick the balls turn with it.
    for (const Vec2 place : W1L13FireBallAddForce::ballPlaces) {
        Object& ball = AddBall(stick, "fire", place, 0.11f);
        ball.Get<Sprite>()->order = order::prop;
        ball.Add<Body>(BodyType::kinematic).drag = 0.3f;
    }
    record.FireBallAddForceScript = stick.Add<W1L13FireBallAddForce>();

    Object& brick = level.Slab("LooseBrick", {0.151f, 1.045f});
    // The brick hangs at the hub's own x, 0.151, so it drops straight onto the fire stick's
    // centre. Its zone is a thin strip just above it, for feet that land on top.
    record.brickFallToFireBall = {
        AddClip(brick, Falling(brick, 0.5f, -0.9f).Event(0, "crack").Event(1.02f, "thud").Event(1.02f, "Break")),
        level.Zone("W2L13BrickFallToFireBall", {0.151f, 1.25f}, {0.6f, 0.1f})};
    // "Break" shares the time 1.02 with the thud, so the stick is stopped when the brick lands,
    // not when it comes loose.
    record.brickFallToFireBall.anim->On(
        "Break", {brick.Add<AnimationEventsHandler>(), &AnimationEventsHandler::StopFireStickAndBreak});
}

// Fills an object that the caller supplies. StarsAndPipes stores this function as the prefab, so
// no star exists until someone calls it. The route first runs left at y 1.2 through the three pipe
// zones, then sinks to -0.28 and goes on to the left at the player's height.
void BuildMovingStar(Object& star) {
    AddBall(star, "star", {}, 0.14f).Get<Sprite>()->order = order::prop;
    star.Add<Body>(BodyType::kinematic);
    star.Add<W2L14MovingStar>().route = {{{1.8f, 1.2f}, {-1.2f, 1.2f}, {-1.9f, -0.28f}, {-4.4f, -0.28f}}};
}

/// The water scalds. The pedestal calls a star, which breaks the pipes and then comes for you.
void StarsAndPipes(const Stage& stage) {
    Level level(stage, themes::midnight, R"(
        |###########################| 2
        |                           | 7
        |==                         |
        |==   S                   F |
        |###########################| 4)");
    W2Level14Objects& record = stage.events.w2Level14Objects;
    // Has to be set before the loop, which writes each pipe's water into it.
    record.testPipeWater = level.root.AddChild("PipeWater").Add<TestPipeWater>();
    record.movingStarPrefab = BuildMovingStar;
    for (std::size_t i = 0; i < record.pipesNormal.size(); ++i) {
        const float x = -1.2f + 1.5f * static_cast<float>(i);
        // The broken spout lies in the same place as the whole one, and just the whole one goes
        // into the record.
        AddPicture(level.root, "spout-broken", {x, 1.65f}, order::hazard);
        record.pipesNormal[i] = AddPicture(level.root, "spout", {x, 1.65f}).object();
        record.pipesNormal[i]->Add<Particles>(ParticleStyle{.image = "ui/dot",
                                                            .colors = {palette::sky.light},
                                                            .rate = 2,
                                                            .direction = 270,
                                                            .spread = 0,
                                                            .life = {0.9f, 0.9f},
                                                            .size = {9, 11},
                                                            .gravity = 700});
        Object& water = AddArea(level.root, "Water", tags::obstacle, {x, 0}, {0.2f, 2.1f});
        ScaleTo(AddPicture(water, "jet", {}, order::hazard, {0.28f, 2.2f}).object(), {0.8f, 1}, 0.07f).Swinging();
        water.AddChild("Splash", {0, -1.05f})
            .Add<Particles>(
                ParticleStyle{.image = "ui/dot", .rate = 50, .spread = 140, .speed = {120, 260}, .gravity = 700});
        // Switching off the area takes the jet and the splash with it, as they are its children.
        // The water stays off until something turns it on through pipes[i].water.
        water.SetActive(false);
        record.testPipeWater->pipes[i].water = water;
        // A sibling of the water and not its child, or it would be switched off along with it. It
        // is 0.8 wide against the water's 0.2, so it notices a player 0.3 before the water's edge.
        AddArea(level.root, fmt::format("W2L14WaterFromPipe{}", i + 1), "", {x, 0}, {0.8f, 2.1f})
            .Add<W2L14WaterOnOff>();
        // Numbered from the right, as the star arrives from there: x 1.8 is number 1, 0.3 is 2 and
        // -1.2 is 3.
        AddArea(level.root, fmt::format("MovingStarBreakPipe{}", 3 - i), "", {x, 1.2f}, Vec2{0.2f});
    }
    record.activateMovingStarTrigger = level.Gate("W2L14ActivateMovingStar", -2.4f);
    record.instantiateMovingStarTrigger = level.Zone("W2L14InstantiateMovingStar", {-3.75f, -0.3f}, {0.6f, 0.3f});
    // The spark is a child of the trigger, so it goes when the trigger is switched off.
    Breathe(AddPicture(*record.instantiateMovingStarTrigger, "spark", {0, 0.1f}).object(), 0.4f, 0.8f);
}

/// Hop the saw, and duck at the top.
void FirstRide(const Stage& stage) {
    Level level(stage, themes::midnight, R"(
        |                          F|
        |                        ###|
        |S                       ###|
        |###                     ###| 3
        |###^^^^^^^^^^^^^^^^^^^^^###|)");
    AddSaw(level.root, {-1.3f, -0.98f});
    // The zone spans x -0.6 to 1.4 and y 0.4 to 1.4, which covers the climb and the level stretch
    // at y 0. The dart flies at 0.46, just above the zone's lower edge.
    stage.events.w2Level15Objects = {
        level.Ferry({-2.5f, -1.2f}, {{-0.5f, -1.2f}, {0.2f, 0}, {1.4f, 0}, {2.4f, -0.6f}}, 1),
        {level.Dart({4.3f, 0.46f}, {-4.4f, 0.46f}, 6), level.Zone("W2L15SpikeFromRight", {0.4f, 0.9f}, {2, 1})}};
}

/// Hop, duck, hop, and leave before it dives.
void SecondRide(const Stage& stage) {
    Level level(stage, themes::midnight, R"(
        |S                         F|
        |###                     ###| 4)");
    for (const float x : {-1.4f, 1.5f}) AddSaw(level.root, {x, -0.98f});
    // The spikes end up at 1.22 - 1.8 = -0.58, which leaves 0.62 between them and the ferry's line
    // at -1.2.
    AddSpikes(level.Slab("LowBeam", {0.1f, 1.22f}, {1, 12}), {0, -1.8f}, 1, Facing::down);
    // The last two stops share x 2.45, so the dive goes straight down.
    stage.events.w2Level16Objects = {level.Ferry({-2.5f, -1.2f}, {{2.45f, -1.2f}, {2.45f, -3.6f}}, 1.1f)};
}

/// Keep running. One of the spikes from above is early.
void TheBridge(const Stage& stage) {
    Level level(stage, themes::midnight, R"(
        | S                       F |
        |#######              ######| 3
        |#######^^^^^^^^^^^^^^######|)");
    W2Level17Objects& record = stage.events.w2Level17Objects;
    constexpr float timeToWait = 0.15f;
    for (int i = 0; i < 14; ++i) {
        Object& brick = level.Slab(level.root.AddChild("Span", {-1.8f + tile * static_cast<float>(i), -1.2f}),
                                   "BridgeBrick", {}, {1, 1});
        record.brickFallAnims.emplace_back(
            AddClip(brick, Falling(brick, 0.55f, -1.5f).Event(timeToWait, "Next").Event(0.55f, "crack")));
    }
    // Added after the bridge's bricks so that it takes the last place in the chain. It hangs at
    // -2.12, left of the first brick at -1.8, over the ledge where the player starts.
    Object& last = level.Slab("BrickAbove", {-2.12f, 1.1833f});
    AddSpikes(last, {0, -0.15f}, 2, Facing::down);
    record.brickFallAnims.emplace_back(AddClip(last, Falling(last, 0, -0.7f).Event(0.5f, "thud")));
    for (std::size_t i = 1; i < record.brickFallAnims.size(); ++i) {
        // The lambda captures the clip player itself and not the loop's name for it, so the
        // reference outlives the loop for as long as the player exists.
        ClipPlayer& next = *record.brickFallAnims[i];
        record.brickFallAnims[i - 1]->On("Next", {next, [&next] { next.Play(); }});
    }
    record.brickFallStartTrigger = level.Gate("W2L17BrickFallStart", -1.7f);

    constexpr std::pair<float, float> drops[] = {
        {-1.2f, -1.2f}, {-0.6f, -0.6f}, {0.9f, -0.5f}, {1.8f, 1.8f}};  // x of spike and zone
    for (std::size_t i = 0; i < std::size(drops); ++i) {
        const auto [x, zoneX] = drops[i];
        Object& holder = level.root.AddChild("SpikeAbove", {x, 2.25f});
        AddSpikes(holder, {}, 1, Facing::down);
        // The spike drops 3.08 in 0.42 s, stays down until 1.3 as something to jump over, and then
        // sinks out of the way.
        const Clip drop =
            Clip("Drop", 2)
                .Position("Spikes",
                          {{0, {}}, {0.42f, {0, -3.08f}, ease::In}, {1.3f, {0, -3.08f}}, {2, {0, -5}, ease::In}})
                .Event(0.4f, "spike");
        record.spikesAbove[i] = {AddClip(holder, drop), level.Gate(fmt::format("W2L17SpikeAbove{}", i + 1), zoneX)};
    }
}

/// The first is honest, the second sinks, and the third gave fair warning.
void FakeButtons(const Stage& stage) {
    Level level(stage, themes::midnight, R"(
        | S                       F |
        |######                #####| 3
        |######^^^^^^^^^^^^^^^^#####|)");
    struct Look {
        const char* label;
        const char* image;
        float sinksTo;
    };
    constexpr Look looks[] = {{"Main Menu", "ui/button-sky", -0.08f},
                              {"Rate", "ui/button-sun", -1.8f},
                              {"Caution", "ui/button-coral", -0.08f}};
    for (std::size_t i = 0; i < std::size(looks); ++i) {
        Level5Objects::FakeButton& button = stage.events.level5Objects.buttons[i];
        const Vec2 place{-1.35f + 1.45f * static_cast<float>(i), -0.95f}, size{1, 0.4f};
        Object& holder = level.root.AddChild("FakeButton", place);
        Object& face = AddSprite(holder, "Face", looks[i].image, {}, size).object();
        face.Add<BoxCollider>(size);
        AddText(face, "Label", looks[i].label, {}, WhiteText(24));
        Clip press =
            Clip(button.pressedState, 1)
                .Position("Face",
                          {{0, {}}, {0.1f, {0, -0.08f}}, {0.45f, {0, -0.08f}}, {1, {0, looks[i].sinksTo}, ease::In}})
                .Event(0, "press");
        // True for the last look alone. Its spikes sit on the face and ride along with it; their
        // first key repeats the place they are built at, so they do not jump when the clip starts.
        if (&looks[i] == std::end(looks) - 1) {
            AddSpikes(face, {0.35f, -0.12f});
            press.Position("Face/Spikes", {{0, {0.35f, -0.12f}}, {0.08f, {0.35f, 0.19f}}}).Event(0, "spike");
        }
        button.anim = AddStates(holder, "Default");
        button.anim->Add(press);
        button.trigger = level.Zone(std::string("L5") + button.keyword, place + Vec2{0, 0.25f}, {1, 0.1f});
    }
}

/// The flag is the last trap.
void TheLastFlag(const Stage& stage) {
    Level level(stage, themes::festival, R"(
        |                  ===      |
        |  S             =======    |
        |###########################| 4)");
    level.Sign({-1.8f, -1.05f}, "No more traps");
    level.Sign({-0.2f, -1.05f}, "We promise");
    // The map has no F, so this is the level's one flag, and it carries the same tag as the water
    // and the roof's edge.
    AddFlag(level.root, {1.8f, -0.45f}, tags::obstacle);
}

}  // namespace

void AddMidnightLevels(const Stage& stage) {
    // The builders are local to this file, so one that is left out of this list does not run.
    for (const auto build : {TwoWheels, CrackingBricks, TheFireStick, StarsAndPipes, FirstRide, SecondRide, TheBridge,
                             FakeButtons, TheLastFlag})
        build(stage);
}

}  // namespace trap
