// The classic world's five levels under water.
#include "games/trap/scenes/scenes.h"

namespace trap {
namespace {

/// Air above a rippling surface. The terrain hides what is too wide.
Object& AddAir(Object& parent, std::string name, Vec2 surface, int width, float height) {
    // Width counts tiles, but height is in world units. The surface is the middle of the lower
    // edge, so picture and area are both lifted by half the height.
    const Vec2 size{static_cast<float>(width) * tile, height};
    Object& air = parent.AddChild("Air", surface);
    AddPicture(air, "air", {0, height / 2}, order::decor - 2, size);
    // The area is what other code knows by name. The name is moved into it, so don't use it below
    // this line.
    AddArea(air, std::move(name), "", {0, height / 2}, size);
    Object& waves = air.AddChild("Waves");
    waves.Add<WaterTopAnimation>();
    // Starting at -1 gives one wave more than the width. With four tiles of 0.3 the first is
    // centred at -0.75, wholly beyond the left edge at -0.6, and so there is a spare when the row
    // slides to the right.
    for (int i = -1; i < width; ++i)
        AddPicture(waves, "wave", {(static_cast<float>(i) + 0.5f) * tile - size.x / 2, 0}, order::decor - 1);
    return air;
}

/// The player comes into these levels as a swimmer, and so is handed the submarine at the start point.
void StartInSubmarine(Level& level) {
    // The area hangs on the start point itself, so the player touches it at once and needs no
    // separate event.
    AddArea(level.Start(), "Aboard", tags::submarine, {}, Vec2{0.2f});
}

/// Bait each spike, rush the air before it runs away, and swim into the wall when the low way shuts.
void FirstDive(const Stage& stage) {
    Level level(stage, themes::reef, R"(
        |###########################|
        |###############    ########| 3
        |###############    ###    #|
        |###############    222    #|
        |                   222    #| 2
        |                   ###    #| 2
        | S                        #|
        |                         F#|
        |####################1######| 3)");
    Level6NewObjects& record = stage.events.level6NewObjects;
    // The list must be no longer than the record's spikes and keywords, which are read by the same
    // index. The sign of y also picks the direction: below zero is the sea bed and points up,
    // above is the ceiling and points down.
    constexpr Vec2 places[] = {{-2.4f, -1.35f}, {-1.8f, 0.45f}, {-1.2f, -1.35f},
                               {-0.6f, 0.45f},  {0, -1.35f},    {3.15f, -1.35f}};
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const Vec2 place = places[i];
        const Thrust thrust{.reach = 0.95f, .hold = 0.6f};
        // The gate lies 0.55 to the left of its spike, on the side the player comes from. For the
        // first spike that is -2.4 - 0.55 = -2.95.
        record.spikeVerticalFollow[i] = {level.HiddenSpike(place, place.y < 0 ? Facing::up : Facing::down, thrust),
                                         level.Gate(std::string("L_6") + record.spikeKeywords[i], place.x - 0.55f)};
    }
    // The single tile marked 1 rises by 0.6, two tiles, into the low passage. Its gate reaches
    // from the sea bed to -0.6.
    record.blockBelowPath = {
        AddClip(level.Piece('1'), Clip("Rise", 0.2f).Position("", {{0, {}}, {0.2f, {0, 0.6f}}}).Event(0.15f, "thud")),
        level.Gate("L_6BlockBelowPath", 1.5f, -1.35f, -0.6f)};
    record.hiddenPathParent = level.Piece('2');
    // This gate has the same x as the one that shuts the low way, but covers -0.15 to 0.6. The
    // height at which the player swims decides which of them is met.
    record.showHiddenPathTrigger = level.Gate("L_6ShowHiddenPath", 1.5f, -0.15f, 0.6f);

    // The component's home is a point relative to its parent, so the Shaft puts it in the right
    // place in this level.
    Object& air =
        AddAir(level.root.AddChild("Shaft", {1.05f, 0.6f}), "L_6PlaceToBreathe1", WaterVerticalFollow::home, 4, 1.4f);
    record.waterVerticalFollow = air.Add<WaterVerticalFollow>();
    // The trigger stays on the level and not on the air, so it does not move when the air does.
    record.waterVerticalFollowTrigger = level.Zone("L_6WaterVerticalFollow", {1.05f, 0.4f}, {1.2f, 0.1f});
}

// The cannon is given this function and not a finished bullet, so it can fill a fresh object for
// each shot. The mine starts small and hidden behind the shot, and the clip makes it bristle.
void BuildBullet(Object& bullet) {
    Object& spikes = AddBall(bullet, "mine", {}, 0.16f);
    // The same 0.4 is the clip's first key, so the mine does not change size with a jerk when the
    // clip begins.
    spikes.SetLocalScale(0.4f);
    AddClip(spikes,
            Clip("Bristle", 0.15f).Scale("", {{0, Vec2{0.4f}}, {0.15f, Vec2{0.9f}, ease::OutBack}}).Event(0, "spike"));
    AddPicture(bullet, "shot", {}, order::hazard);
    // A small feeler just ahead of the bullet's right side. It is a child with its own script, so
    // what it meets can be told apart from what the bullet itself meets.
    AddArea(bullet, "Feeler", "", {0.12f, 0}, Vec2{0.1f}).Add<TellDadToFall>();
    // Kinematic for as long as it flies, so gravity leaves it alone. The halved gravity counts
    // once the body is made dynamic.
    bullet.Add<Body>(BodyType::kinematic).gravityScale = 0.5f;
    bullet.Add<CannonBulletScript>();
}

/// Breathe first. Bricks stop the bullets, those that get by come tumbling back, and the pillar falls on the hasty.
void TheCannon(const Stage& stage) {
    Level level(stage, themes::reef, R"(
        |###########################| 2
        |##########    #############| 2
        |                           |
        |                           |
        |   S    =                  |
        |        =                  |
        |                           | 2
        |            =              |
        |            =            F |
        |###########################| 3)");
    Level7NewObjects& record = stage.events.level7NewObjects;
    AddAir(level.root, "L_7PlaceToBreathe1", {-0.45f, 1.1f}, 4, 0.6f);
    // Centred on the start, so the player is inside it as soon as the level begins.
    AddArea(level.Start(), "L_7DecrementOxygen", "", {}, Vec2{0.4f});

    Object& mount = level.root.AddChild("Cannon", {-3.6f, -1.35f});
    AddPicture(mount, "cannon");
    CannonScript& cannon = mount.Add<CannonScript>();
    cannon.bulletToFire = BuildBullet;
    cannon.bulletFirePos = mount.AddChild("Muzzle", {0, 0.2f});
    // These three markers hang on the level and not on the mount, so they stay put if the mount
    // moves. Their heights are level coordinates, while the mount stands at -1.35.
    cannon.rightMostPos = level.root.AddChild("RightMost", {3.8f, 0});
    cannon.upMax = level.root.AddChild("UpMax", {0, 0.8f});
    cannon.downMin = level.root.AddChild("DownMin", {0, -0.9f});
    record.cannon = cannon;
    record.startShootingCannonTrigger = level.Gate("L_7StartShootingCannon", -2.4f);

    // The hinge is the lower left corner of the pillar: seven tiles are 2.1 tall, centred 1.05
    // above it and half a tile to its right. Turning the hinge thus tips the pillar over its foot
    // to the left, with the spikes leading.
    Object& hinge = level.root.AddChild("SideWall", {2.1f, -1.35f});
    level.Slab(hinge, "Pillar", {0.15f, 1.05f}, {1, 7});
    AddSpikes(hinge, {0, 1.05f}, 7, Facing::left);
    record.sideWallFall = {
        AddClip(
            hinge,
            Clip("Topple", 0.9f).Rotation("", {{0, 0}, {0.9f, 88, ease::In}}).Event(0, "crack").Event(0.9f, "thud")),
        level.Gate("L_7SideWallFall", 0.6f)};
    record.spikeTopLast = {level.HiddenSpike({3, 1.05f}, Facing::down, {.reach = 1.5f, .hold = 0.7f}),
                           level.Gate("L_7SpikeTopLast", 2.5f)};
}

/// One mine is awake. Keep ahead of it, all the way to the submarine.
void TheDock(const Stage& stage) {
    Level level(stage, themes::reef, R"(
        |###########################| 2
        |                          #| 5
        |  S                       #|
        |                          #| 4
        |####################    ###| 3)");
    W1Level8Objects& record = stage.events.w1Level8Objects;
    // The sleeping mines go under one parent and carry the spikeBall tag. The one that wakes is
    // kept apart from them, with neither.
    record.spikeBallsParent = level.root.AddChild("SpikeBalls");
    for (const Vec2 place :
         {Vec2{-2.3f, -1}, {-1.9f, 1.4f}, {-0.3f, -0.9f}, {-0.1f, -0.2f}, {0.9f, -1}, {1.9f, 1.3f}, {3.4f, 0.3f}}) {
        Bob(AddBall(*record.spikeBallsParent, "mine", place, 0.17f, tags::spikeBall), {0, 0.04f}, 2.5f);
    }

    // Used for both the ball's place and the clip's first key, so that waking does not shift it.
    constexpr Vec2 lair{-1.122f, -0.528f};
    Object& ball = AddBall(level.root, "mine", lair, 0.17f);
    ball.Add<Body>(BodyType::kinematic);
    // The single keys for position and rotation put the ball back in its lair, upright, whenever
    // the clip starts. The chase begins with the last event, so the player has half a second's
    // warning.
    ClipPlayer& waking = AddClip(ball, Clip("Wake", 0.5f)
                                           .Position("", {{0, lair}})
                                           .Rotation("", {{0, 0}})
                                           .Scale("", {{0, Vec2{1}}, {0.5f, Vec2{1.4f}, ease::OutBack}})
                                           .Tint("", {{0, {}}, {0.3f, palette::coral.light}})
                                           .Event(0, "spike")
                                           .Event(0.5f, "StartFollowing"));
    waking.On("StartFollowing", {ball.Add<SpikeBallMoveTowardsPlayer>(), &SpikeBallMoveTowardsPlayer::StartFollowing});
    record.spikeBallMove = {waking, level.Gate("L_8SpikeMove", -2.2f)};

    record.submarineEmpty = AddArea(level.root, "SubmarineEmpty", tags::submarine, {0.9f, 0.6f}, {0.6f, 0.7f});
    // Only the picture bobs. The area that is touched is its parent and stays where it is.
    Bob(AddPicture(*record.submarineEmpty, "submarine").object(), {0, 0.05f}, 2);
    Bob(AddPicture(level.root, "down", {2.55f, -1.1f}, order::decor).object(), {0, 0.1f}, 1);
    // The zone lies in the gap in the sea bed, four tiles or 1.2 wide, and centred on it at 2.55
    // below the bobbing arrow.
    record.showNextLevelTrigger = level.Zone("L_8ShowNextLevel", {2.55f, -2.2f}, {1.2f, 0.2f});
}

/// A row of mines that comes down from above like a falling leaf.
ClipPlayer& AddSpikeGroup(Level& level, int number, Vec2 place) {
    // Two numberings meet here: group 1 is named "FirstObstacles (4)", while its trigger below is
    // "L_9SpikeGroupFall1".
    Object& group = level.root.AddChild(fmt::format("FirstObstacles ({})", number + 3), place);
    auto& manager = group.Add<SpikeGroupFallManager>();
    manager.leftPivot = group.AddChild("Left", {-0.7f, 0});
    manager.rightPivot = group.AddChild("Right", {0.7f, 0});
    // Five mines at steps of 0.35 span 1.4, the distance between the pivots, so the first sits on
    // the left pivot and the last on the right. They all start out as children of the left one.
    for (int i = 0; i < 5; ++i)
        manager.allChildren.emplace_back(
            AddBall(*manager.leftPivot, "mine", {0.35f * static_cast<float>(i), 0}, 0.17f));

    // The left pivot swings until 1.2, the right one until 2.4, and then the left again. Both
    // stand at zero when the mines change parents, so the row does not jump. Keep the two switch
    // events on those keys.
    ClipPlayer& player = AddClip(
        group,
        Clip("Tumble", 3.6f)
            .Position("", {{0, place}, {3.6f, place - Vec2{0, 14}}})
            .Rotation("Left",
                      {{0, 0}, {0.6f, -35, ease::InOut}, {1.2f, 0, ease::InOut}, {2.4f, 0}, {3.6f, -60, ease::InOut}})
            .Rotation("Right", {{1.2f, 0}, {1.8f, 35, ease::InOut}, {2.4f, 0, ease::InOut}})
            .Event(0, "whoosh")
            .Event(1.2f, "SwitchParent")
            .Event(2.4f, "SwitchParent2")
            .Event(3.6f, "ResetGroupSpike"));
    player.On("SwitchParent", {manager, &SpikeGroupFallManager::SwitchParent})
        .On("SwitchParent2", {manager, &SpikeGroupFallManager::SwitchParent2})
        .On("ResetGroupSpike", {manager, &SpikeGroupFallManager::ResetGroupSpike});
    // The trigger spans the level 0.6 below the group: -13.69 gives -14.29. It hangs on the level
    // root, so it does not fall with the mines.
    AddArea(level.root, fmt::format("L_9SpikeGroupFall{}", number), "", {0, place.y - 0.6f}, {8, 0.1f});
    return player;
}

/// It carries the deadly top of the screen, the solid bottom, and the backdrop.
Object& AddScroller(Level& level) {
    // What is attached here moves as one with the scroller. The spikes cover the map's full width
    // of 27 columns.
    Object& scroller = AddArea(level.root, "Scroller", "", ScrollCameraAndCollider::home, {1, 0.1f});
    scroller.Add<Body>(BodyType::kinematic);
    AddSpikes(scroller, {0, -0.04f}, 27, Facing::down);
    // The backdrop is looked up by name and used without a check, so the Level must have made it
    // before this runs.
    level.root.Find("Backdrop")->SetParent(scroller);
    // The box is one unit high, so its upper side is 4.6 below the scroller.
    Object& floor = scroller.AddChild("BottomOfScreen", {0, -5.1f});
    floor.Add<Body>(BodyType::kinematic);
    floor.Add<BoxCollider>(Vec2{8, 1});
    return scroller;
}

/// Keep up with the screen, stay well above what your bombs will hit, and mind what falls from above.
void TheDescent(const Stage& stage) {
    // The number behind a row repeats it, which makes 131 rows here. At 0.3 each that is 39.3, and
    // the last argument puts the bottom at -37.05, so the top comes out at 2.25. Add or drop rows
    // and that argument has to change too.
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
    // Sinking from the start, the player crosses this line at 0.9 before the two that share y 0.3,
    // where the scrolling and the bombs have their triggers.
    AddArea(level.root, "Level9Reached", "", {0, 0.9f}, {8, 0.1f});
    level.Zone("L_9StartScrollingCamera", {0, 0.3f}, {8, 0.1f});
    record.startDroppingBombsTrigger = level.Zone("L_9StartDroppingBombs", {0, 0.3f}, {8, 0.1f});
    Bob(AddPicture(level.root, "down", {1.5f, -36}, order::decor).object(), {0, 0.1f}, 1);
    // The finish fills the hole in the last rows: seven tiles are 2.1 wide, centred at 1.5.
    AddArea(level.root, "Finish", tags::finish, {1.5f, -36.6f}, {2.1f, 0.2f});

    Object& scroller = AddScroller(level);
    record.scrollCameraObject = scroller.Add<ScrollCameraAndCollider>();
    record.scrollCameraObject->gameCamera = stage.camera.object();
    // The groups are listed from the top down, and the position in the list goes with the number
    // in the name: group 1 is at index 0.
    record.scrollCameraObject->spikeGroupFallAnims = {AddSpikeGroup(level, 1, {0, -13.69f}),
                                                      AddSpikeGroup(level, 2, {0.651f, -23.72f}),
                                                      AddSpikeGroup(level, 3, {-1.2f, -29.5f})};
}

// Six bricks from x -3.6 to -2.1 fill the shaft that the map leaves between its walls. Each has
// its own BreakTiles, so they can go one by one.
Object& AddBreakableRow(Level& level, float y) {
    Object& row = level.root.AddChild("BricksThatBreak");
    for (int i = 0; i < 6; ++i) {
        Object& brick =
            AddPicture(row, "brick-cracked", {-3.6f + tile * static_cast<float>(i), y}, order::terrain).object();
        brick.tag = tags::wall;
        brick.Add<BoxCollider>(Vec2{tile});
        brick.Add<BreakTiles>();
    }
    return row;
}

/// Hover while your bombs dig, bait the spike and the wall, and come up for air.
void Surfacing(const Stage& stage) {
    Level level(stage, themes::reef, R"(
        |################           |
        |#      #########           |
        |#  S   #########           |
        |#      #########           |
        |#      #########         F |
        |#      #########     ######| 4
        |#                          | 5
        |#^^^^^^^^^^^^^^^^^^^^^^^^^^|)");
    W1Level10Objects& record = stage.events.w1Level10Objects;
    StartInSubmarine(level);
    // The trigger surrounds the start point, so it is met straight away, and the player begins
    // above both rows of bricks.
    record.startDroppingBombsTrigger =
        AddArea(level.Start(), "L_10StartDroppingBombs", tags::gameTrigger, {}, Vec2{0.4f});
    record.bricksThatBreakParent = AddBreakableRow(level, 0.3f);
    record.bricksThatBreakParent1 = AddBreakableRow(level, -0.3f);
    // A lid with no picture. Its underside is at 3.2 - 0.5 = 2.7, above the top of the map, and it
    // stops what would leave that way.
    level.root.AddChild("Lid").Add<BoxCollider>(Vec2{8, 1}, Vec2{0, 3.2f});
    // The gate reaches from -2 up to -0.45, the height of the passage under the rock, so it cannot
    // be crossed in the shaft above.
    record.spikeDown = {level.HiddenSpike({-0.9f, -0.45f}, Facing::down, {.reach = 1.1f, .hold = 0.7f}),
                        level.Gate("L_10SpikeDown", -1.6f, -2, -0.45f)};

    // The wall covers 4.052 - 0.7 = 3.352 units in half a second, rests until 0.8, and then sinks
    // out of the map while it tips over.
    constexpr Vec2 home{4.052f, -0.508f}, charged{0.7f, -0.508f};
    Object& wall = level.root.AddChild("SpikeWall", home);
    // The slab has no active collider, so the spikes do the touching. Slab and spikes hang 0.7
    // below the parent's origin, so the tilt swings them about a point near their top.
    level.Slab(wall, "Wall", {0.45f, -0.7f}, {1, 5}).Get<Collider>()->SetEnabled(false);
    AddSpikes(wall, {0.3f, -0.7f}, 5, Facing::left);
    record.spikeWallFall = {
        AddClip(wall, Clip("Charge", 1.4f)
                          .Position("", {{0, home}, {0.5f, charged}, {0.8f, charged}, {1.4f, {0.7f, -3.2f}, ease::In}})
                          .Rotation("", {{0.8f, 0}, {1.4f, 70, ease::In}})
                          .Event(0, "whoosh")
                          .Event(0.5f, "thud")),
        level.Gate("L_10SpikeWallFall", 0.1f, -2, -0.45f)};

    AddAir(level.root, "Sky", {2.4f, 0.6f}, 11, 1.8f);
    // The zone is a thin strip 0.1 above the water line, so it is reached by coming up for air and
    // not by swimming beneath it.
    record.getOutOfSubmarineTrigger = level.Zone("L_10GetOutOfSubmarine", {1.5f, 0.7f}, {1.5f, 0.1f});
    record.subMarineEmpty = AddPicture(level.root, "submarine", {1.7f, 0.6f}).object();
    // The hatch is 0.15 to the right of the empty submarine and 0.4 above it, so the two should be
    // moved together.
    record.posToSet = level.root.AddChild("Hatch", {1.85f, 1});
}

}  // namespace

void AddSeaLevels(const Stage& stage) {
    // The builders above cannot be reached from outside this file, so a new sea level has to be
    // added to this list, at its place in the order of play.
    for (const auto build : {FirstDive, TheCannon, TheDock, TheDescent, Surfacing}) build(stage);
}

}  // namespace trap
