// The classic world's two levels on ice, and its end room.
#include "games/trap/scenes/scenes.h"

namespace trap {
namespace {

/// The bricks fade, but their sparks do not. Each of the four lowers the gate.
void Sparks(const Stage& stage) {
    Level level(stage, themes::glacier, R"(
        | S                        F|
        |#####                ######| 3
        |#####^^^^^^^^^^^^^^^^######|)");
    W1Level11Objects& record = stage.events.w1Level11Objects;
    level.Sign({-3.05f, -1.05f}, "Touch all four sparks");
    // Four bricks, and so four entries in both lists of the record. The sign's "all four" has to
    // change with this list.
    for (const Vec2 place : {Vec2{-1.6f, -0.9f}, {-0.25f, -0.45f}, {1.1f, 0.15f}, {1.3f, -1.2f}}) {
        Object& brick = level.Slab("StarBrick", place, {3, 1});
        // The corners run clockwise from the top left. A brick is three tiles by one, and 0.45 and
        // 0.15 are its half sizes, so the children sit exactly on its corners.
        for (const Vec2 corner : {Vec2{-1, 1}, {1, 1}, {1, -1}, {-1, -1}})
            brick.AddChild("Corner", corner * Vec2{0.45f, 0.15f});
        // Added after the corners, so that they are already children of the brick when the
        // component arrives.
        auto& star = brick.Add<MoveStarParticle>();
        star.starParticle = AddPicture(brick, "spark", {-0.45f, 0.15f}).object();
        // The particles belong to the spark's own object, while the list for fading below takes
        // the brick's Graphic. That is what keeps the two apart.
        star.starParticle->Add<Particles>(ParticleStyle{.image = "ui/dot",
                                                        .colors = {palette::sun.mid},
                                                        .rate = 30,
                                                        .speed = {0, 4},
                                                        .life = {0.8f, 0.9f},
                                                        .size = {8, 10}});
        // Both lists grow in the same pass, so one index means the same brick in each.
        record.allBricksWithStars.emplace_back(star);
        record.bricksToHalfAlpha.push_back(brick.Get<Graphic>());
    }
    // The slab hangs 2.1 above this parent and is 14 tiles tall. With a tile of 0.3 that is 4.2,
    // half of it 2.1, so its foot lies on the parent's origin. Scaling the parent's height
    // therefore shrinks the gate towards the ground and not towards its middle.
    record.boxToScaleDown = level.root.AddChild("Gate", {3.3f, -1.07f});
    level.Slab(*record.boxToScaleDown, "Ice", {0, 2.1f}, {1, 14});
    // The zone is centred on the start point, so the player stands in it from the first moment.
    record.onIceTrigger = level.Zone("L_11SetOnIce", level.Start().position(), Vec2{0.5f});
    level.Gate("L_11AlphaToHalf", -2.2f);
}

/// The bricks duck away from the first who comes: brake, and wait for them.
void ThinIce(const Stage& stage) {
    Level level(stage, themes::glacier, R"(
        |                         F |
        |                        ===|
        |                        ###|
        |S      ^                ###|
        |##################      ###| 3
        |##################^^^^^^###|)");
    W1Level12Objects& record = stage.events.w1Level12Objects;
    level.Sign({-0.3f, -1.05f}, "No need to slow down");
    // These two points serve both the slab's starting place and the keys of its clip. Sharing them
    // keeps the bricks from jumping when the clip begins.
    constexpr Vec2 home{2.633f, -0.922f}, away{2.633f, -2.7f};
    // The first key holds the bricks at home until 0.6 seconds. They are down at 0.85, stay there
    // until 1.8 and are back at 2.3, so the gap is open for most of 1.7 seconds.
    record.brickGroupMove = {
        AddClip(level.Slab("BrickGroup", home, {3, 1}),
                Clip("Duck", 2.3f)
                    .Position("", {{0.6f, home}, {0.85f, away, ease::In}, {1.8f, away}, {2.3f, home, ease::Out}})
                    .Event(0.6f, "whoosh")),
        level.Gate("L_12BrickGroupMove", 0.2f)};
    // Ice is set at the start and lifted by the gate at x 3.3, close to the finish, so nearly the
    // whole level lies between the two.
    record.setOnIceTrigger = level.Zone("L_12SetOnIce", level.Start().position(), Vec2{0.5f});
    record.setNotOnIceTrigger = level.Gate("L_12SetNotOnIce", 3.3f);
}

/// A door that leads into a cell with a spike, under a button that does the same with less fuss.
Trap AddExit(Level& level, float x, const std::string& zone) {
    // Here the spike and its zone come back as one Trap, filled in the order clip, then trigger.
    // The door picture is no part of it.
    AddPicture(level.root, "door", {x, -1.05f}, order::decor + 1);
    return {level.HiddenSpike({x, 0.45f}, Facing::up, {.delay = 0.5f, .count = 3}),
            level.Zone("W1LEnd" + zone, {x, -0.8f}, {0.1f, 0.5f})};
}

/// The one safe place is under the lantern.
void EndRoom(const Stage& stage, EndSequence& ending) {
    Level level(stage, themes::festival, R"(
        |#####                 #####| 4
        |#   #                 #   #| 2
        |#####                 #####|
        |                           | 2
        |             =             |
        |       S    ===            |
        |###########################| 4)");
    W1LevelEndObjects& record = stage.events.w1LevelEndObjects;
    record.spikeMainMenu = AddExit(level, -3.3f, "TeleportMainMenu");
    record.teleportPosMainMeu = level.root.AddChild("MenuCell", {-3.3f, 0.75f});
    record.spikeRate = AddExit(level, 3.3f, "TeleportEndRate");
    record.teleportPosRate = level.root.AddChild("RateCell", {3.3f, 0.75f});

    // Create the manager first: both buttons below hold on to it and to one of its methods.
    auto& buttons = level.root.AddChild("SelfDestructButton", {0, -0.45f}).Add<EndButtonsManager>();
    DressButton(buttons);
    level.Sign({-1.1f, -1.05f}, "Do NOT press the button");
    Object& labels = AddWorldCanvas(level.root, "Labels", stage.camera, order::prop);
    AddButton(labels, "MainMenu", {-528, -20}, {.tone = palette::sky, .size = {170, 60}, .label = "Menu"},
              {buttons, &EndButtonsManager::MainMenu});
    AddButton(labels, "Rate", {528, -20}, {.tone = palette::sun, .size = {170, 60}, .label = "Rate"},
              {buttons, &EndButtonsManager::Rate});

    ending.endText = AddText(level.root, "EndText", "You made it! Nothing can go wrong now.", {0, 0.9f},
                             TonedText(palette::sun, 40, {740, 170}));
    ending.lastLevelTopBricksParent = level.root.AddChild("TopBricks");
    ending.UsedBricksParent = level.root.AddChild("UsedBricks");
    // Skipping columns 3 and 4 leaves 15 bricks and a gap around 3.5 tiles. The lantern at x 1.05
    // hangs over that gap, so neither should be moved without the other.
    for (int column = -8; column <= 8; ++column) {
        if (column == 3 || column == 4) continue;
        Object& brick = AddArea(*ending.lastLevelTopBricksParent, "TopBrick", tags::obstacle,
                                {static_cast<float>(column) * tile, 2.1f}, Vec2{0.26f});
        AddPicture(brick, "brick");
        brick.Add<Body>(BodyType::kinematic).drag = 0.5f;
    }
    Sprite& lantern = AddSprite(level.root, "Lantern", "dusk/lantern-gold", {1.05f, 2.25f});
    Sway(lantern.object(), 4, 3);
}

}  // namespace

// The builders above are local to this file, so this is the way in to them. EndRoom is the one
// that also needs the ending, whose text and brick parents it fills in.
void AddLastClassicLevels(const Stage& stage, EndSequence& ending) {
    Sparks(stage);
    ThinIce(stage);
    EndRoom(stage, ending);
}

}  // namespace trap
