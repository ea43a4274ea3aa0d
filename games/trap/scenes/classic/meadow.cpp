// The classic world's first five levels, on dry land.
#include "games/trap/scenes/scenes.h"

namespace trap {
namespace {

// This level writes nothing to the event records: the map and three signs are all there is.
void FirstSteps(const Stage& stage) {
    Level level(stage, themes::meadow, R"(
        |                        F  |
        |                     ######|
        | S       ##  ^       ######|
        |##################   ######| 3
        |##################^^^######|)");
    level.Sign({-2.85f, -1.05f}, "Left and Right run");
    // The middle sign stands one tile higher than its neighbours, because the map has a raised
    // step of two blocks under it.
    level.Sign({-1.05f, -0.75f}, "Up jumps, down ducks");
    level.Sign({0.8f, -1.05f}, "Hold it to jump higher");
}

/// Bait the third brick's spikes, and then clear the last one in a single long jump.
void ThreeBricks(const Stage& stage) {
    Level level(stage, themes::meadow, R"(
        |                         F |
        |                     ######| 3
        |  S                  ######|
        |#########            ######| 4
        |#########^^^^^^^^^^^^######|)");
    Level2Objects& record = stage.events.level2Objects;
    level.Sign({-2.3f, -0.75f}, "Perfectly safe bricks");

    Object& bricks = level.root.AddChild("FloatingBricks");
    Clip fall("Fall", 1.6f);
    // One pass makes both the slab and its track in the clip. The name ties them together, so it
    // must be the same in both calls.
    for (const auto& [name, place] :
         {std::pair{"brick1", Vec2{-0.356f, -0.454f}}, {"brick2", {0.535f, 0.147f}}, {"brick3", {1.426f, 0.747f}}}) {
        level.Slab(bricks, name, place);
        // The wait grows with x, so the bricks drop from left to right: 0.45 - 0.356 / 5 is about
        // 0.38 seconds for the first, then 0.56 and 0.74. All three end four units lower at 1.6.
        fall.Position(name, {{0.45f + place.x / 5, place}, {1.6f, place - Vec2{0, 4}, ease::In}});
    }
    // The last brick starts to tilt at 0.75, just after it lets go. CeilingFall comes at 1.5,
    // shortly before the bricks reach the end of their fall.
    fall.Rotation("brick3", {{0.75f, 0}, {1.6f, 70}}).Event(0.3f, "thud").Event(1.5f, "CeilingFall");
    record.bricksStartFalling = {AddClip(bricks, fall),
                                 level.Zone("L2StartFallingDown", {1.426f, 0.95f}, {0.6f, 0.1f})};
    // The handler is dereferenced at once, so the group must carry a ShakeHandler by now. Keep
    // this after AddClip.
    record.bricksStartFalling.anim->On("CeilingFall", {*bricks.Get<ShakeHandler>(), &ShakeHandler::CeilingFall});
    // Child 2 is brick3, because the loop above adds the slabs in that order. The spike hangs on
    // the brick and so falls and tilts with it.
    record.spikeBrick3 = {Level::HiddenSpike(bricks.Child(2), {0, 0.15f}, Facing::up, {.hold = 1.1f, .count = 2}),
                          level.Zone("L2TakeOutTheSpikes", {0.9f, 1.5f}, {1.2f, 0.9f})};

    // Slab and spikes share this parent, and the clip moves the parent, so they come down as one
    // piece. The collider kept in the record is that of the spikes, not of the slab.
    Object& ceiling = level.root.AddChild("Ceiling");
    level.Slab(ceiling, "CeilingBricks", {3, 2.4f}, {7, 2});
    record.ceilingBoxCollider = AddSpikes(ceiling, {3, 2.12f}, 7, Facing::down).Get<Collider>();
    record.ceilingFallAnim = AddClip(ceiling, Falling(ceiling, 0.3f, -1.45f).Event(0.75f, "thud"));

    // Two objects split the work: the outer one can be moved after the player, while the spike's
    // own thrust plays relative to it.
    record.spikeThatFollowsPlayer = level.root.AddChild("SpikeThatFollowsPlayer", record.spikeHome);
    record.spikeFromGround = {Level::HiddenSpike(*record.spikeThatFollowsPlayer, {}, Facing::up),
                              level.Gate("L2TakeOutSpikeFromGround", 2.05f, 0.45f)};
    record.makeSpikeFollowPlayerTrigger = level.Gate("L2MakeSpikeFollowPlayer", 2.65f, 0.45f);
    record.slantTileParent = level.root.AddChild("BaseTile", {2.1f, 0.3f});
    // The three points make a right triangle that rises from left to right by one tile per tile.
    // Without friction nothing gets a grip on the slope.
    AddPicture(*record.slantTileParent, "slant")
        .object()
        .Add<PolygonCollider>(std::vector<Vec2>{{-0.15f, -0.15f}, {0.15f, -0.15f}, {0.15f, 0.15f}})
        .friction = 0;
    level.Slab(*record.slantTileParent, "Flat", {}, {1, 1});
}

/// Walk along with the swing, let the crusher come and go, and jump the spike that meets you upstairs.
void TheSwing(const Stage& stage) {
    Level level(stage, themes::meadow, R"(
        |#                          |
        |# F                        |
        |####################       |
        |                           |
        |                       ####|
        | S                     ####|
        |#######          ##########| 4)");
    Level3Objects& record = stage.events.level3Objects;
    Object& brick = level.Slab("RotatingBrick", {-1.25f, -0.95f}, {3, 1});
    // Set the layer before whatIsGround is filled below, which reads it back from the brick. In
    // the other order the mask would hold the old layer.
    brick.SetLayer(Layer(layers::swing));
    record.rotatingBrick = brick.Add<Target>();
    record.rotatingBrick->Radius = 0.85f;
    record.rotatingBrick->whatIsGround = {brick.layer()};
    // The hub stands level with the brick and 0.85 to its right, from -1.25 to -0.4, which is the
    // Radius given above. Change one and the other two must follow.
    record.rotatingBrick->box = level.root.AddChild("Hub", {-0.4f, -0.95f});
    AddHub(*record.rotatingBrick->box, 0.85f);
    level.Gate("L3StartRotatingBrick", -2.1f);

    // Both points are relative to the wall at y 1.21: above is 3.11 in the level, over the top of
    // the map, and down is -0.04.
    constexpr Vec2 above{0, 1.9f}, down{0, -1.25f};
    Object& wall = level.root.AddChild("BigSpikeWall", {3.47f, 1.21f});
    Object& crusher = level.Slab(wall, "Crusher", above, {4, 1});
    // The slab's own collider is off, so contact is left to the spikes beneath it and to the tall
    // Bulk area that stands in for the shafts.
    crusher.Get<Collider>()->SetEnabled(false);
    AddSpikes(crusher, {0, -0.15f}, 4, Facing::down);
    AddArea(crusher, "Bulk", tags::obstacle, {0, 1.5f}, {1.1f, 3.2f});
    for (const float x : {-0.4f, 0.4f}) AddPicture(crusher, "shaft", {x, 1.6f}, order::hazard, {0.15f, 3});
    record.floatingPlatformsAnim = AddStates(wall, "Default");
    // The first state ends with the crusher at the wall's origin and the second begins there, so
    // one can follow the other without a jump. The second ends at above, where the first begins.
    record.floatingPlatformsAnim
        ->Add(
            Clip("ComingIntoScene", 0.5f).Position("Crusher", {{0, above}, {0.45f, {}, ease::Out}}).Event(0, "whoosh"))
        .Add(Clip("FallingSpikeFloor", 1.8f)
                 .Position("Crusher", {{0, {}}, {0.25f, down, ease::In}, {1, down}, {1.8f, above, ease::In}})
                 .Event(0.25f, "thud"));
    level.Gate("L3ShowBigSpikeWall", 1.8f);

    Object& slider = level.root.AddChild("SpikeLeft", MoveObjectTowardsPosition::home);
    AddSaw(slider, {-0.15f, -0.06f});
    record.spikeLeft = slider.Add<MoveObjectTowardsPosition>();
    // The player comes back to the left up here, so the gate at 0 is crossed before the one at
    // -0.9. The 0.2 keeps both above the lower floor.
    record.activateSpikeLeftTrigger = level.Gate("L3ActivateSpikeLeft", 0, 0.2f);
    record.moveSpikeFromLeftTrigger = level.Gate("L3MoveSpikeFromLeft", -0.9f, 0.2f);
}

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
    // The event names must match those in the clips above letter for letter. The script that hears
    // LeftEnd is added to the ball right here, inside the call.
    states.On("RotateLeft", {roll, &RotateBall::RotateLeft})
        .On("RotateRight", {roll, &RotateBall::RotateRight})
        .On("LeftEnd", {ball.Add<ObstacleObjectTriggersScript>(),
                        &ObstacleObjectTriggersScript::TriggerAnEventWhenBallReachedLeftEnd});
    return states;
}

/// The hole moves to where you would land. Upstairs, duck in each dip.
void TheBoulder(const Stage& stage) {
    Level level(stage, themes::meadow, R"(
        |                         F |
        |      ###  ######  ########|
        |    #######################|
        |                           |
        |##                         |
        |##                      S  |
        |##########11  #############| 4)");
    Level4Objects& record = stage.events.level4Objects;
    // The piece is the two tiles marked 1 in the map. Moving it by 0.6 shifts it two tiles to the
    // right, which closes the old hole and opens one where the piece stood.
    record.movingGroundAnim = AddStates(level.Piece('1'), "default");
    record.movingGroundAnim->Add(
        Clip("Moving", 0.35f).Position("", {{0.15f, {}}, {0.35f, {0.6f, 0}}}).Event(0.3f, "thud"));
    record.startMovingGroundTrigger = level.Gate("L4StartMovingGround", 0.55f, -1.05f, -0.2f);
    record.ballAnim = AddBoulder(level);
    record.startShowingUpBallTrigger = level.Gate("L4BallShowsUp", -1.9f, 0.45f);

    // The wall is six tiles tall, or 1.8, and lying is 0.9 to the left of standing. That is half
    // its height, so the turn looks like a fall about its foot.
    constexpr Vec2 away{4.62f, 1.21f}, standing{3, 1.21f}, lying{2.1f, 0.9f};
    Object& wall = level.Slab("FallingWall", away, {1, 6});
    wall.Get<Collider>()->SetEnabled(false);
    wall.Get<Graphic>()->order = order::hazard;
    AddSpikes(wall, {-0.15f, 0}, 6, Facing::left);
    record.fallingWallAnim = AddStates(wall, "Default");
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

// Eight bricks of 0.825 make a row 6.6 wide, from x -2.85 to 3.75, with the first centred at
// -2.4375. The laser and the press have the same span, so a new width touches all three.
void AddPongBricks(Level& level) {
    constexpr float width = 0.825f;
    constexpr Color colors[] = {palette::coral.light, palette::sun.light, palette::leaf.light, palette::sky.light};
    for (int i = 0; i < 8; ++i) {
        Sprite& look = AddPicture(level.root, "candy", {-2.85f + (static_cast<float>(i) + 0.5f) * width, 0},
                                  order::terrain, {width, tile});
        // Set the colour before the particles are made further down, as they copy it for their
        // confetti. The four colours go round twice.
        look.color = colors[i % 4];
        Object& brick = look.object();
        brick.tag = tags::pongBrick;
        brick.Add<BoxCollider>(look.size);
        // Three tiles of spikes are a little wider than a brick. Scaled by 0.85 they come to
        // 0.765, which keeps them off the neighbours.
        AddSpikes(brick, {0, 0.14f}, 3).SetLocalScale({0.85f, 0.7f});
        brick.Add<Particles>(
            ParticleStyle{.image = "ui/confetti", .colors = {look.color}, .area = {120, 40}, .gravity = 700});
    }
}

/// Break a brick, and drop through the gap before the ball reaches the laser.
void ThePaddle(const Stage& stage) {
    Level level(stage, themes::arcade, R"(
        |###########################|
        |                          #|
        | S                        #|
        |####                      #| 5
        |#                         #| 2
        |#     ^^^          ^    F #|
        |###########################| 4)");
    W1Level5Objects& record = stage.events.w1Level5Objects;
    AddPongBricks(level);
    AddText(level.root, "Hint", "Down shoots. Up lets go.", {0.4f, 0.75f}, WhiteText(26)).order = order::decor;

    Object& paddle = AddPicture(level.root, "paddle", record.platformHome).object();
    paddle.name = "PongPlatform";
    // The muzzle is a child, so it travels with the paddle, and it is there before the PongManager
    // is added.
    paddle.AddChild("Muzzle", {0, -0.25f});
    paddle.Add<BoxCollider>(Vec2{1.2f, 0.15f});
    paddle.Add<PongManager>();
    record.pongPlatform = paddle;
    // The stick's touch area and its picture hang on the paddle too. Only the picture sways, so
    // the area to grab keeps still relative to the paddle.
    record.pongJoyStick = AddArea(paddle, "Joystick", tags::pongJoystick, {0.17f, 0.38f}, {0.1f, 0.6f});
    Sway(AddPicture(*record.pongJoyStick, "joystick", {0.05f, -0.32f}, order::prop - 1).object(), 10, 1.2f);
    record.pongBallsParent = level.root.AddChild("Balls");

    // Positions here are relative to Entrance: 0.2 + 2.075 puts the block at 2.275, above the
    // opening. The clip moves the block and leaves Entrance where it is.
    Object& block =
        level.Slab(level.root.AddChild("Entrance", {-2.5f, 0.2f}), "BrickThatBlocksEntrance", {-0.5f, 2.075f}, {1, 2});
    record.brickThatBlocksEntranceAnim = AddClip(block, Falling(block, 0, 1.45f).Event(0.29f, "thud"));

    Object& press = level.Slab("SpikesFromTop", {0.45f, 2.42f}, {22, 1});
    // With the slab's collider off, it is the spikes along its lower side that touch.
    press.Get<Collider>()->SetEnabled(false);
    press.Get<Graphic>()->order = order::hazard;
    AddSpikes(press, {0, -0.15f}, 22, Facing::down);
    Object& laser = AddPicture(level.root, "laser", {0.45f, 1.9f}, order::prop, {6.6f, 0.15f}).object();
    // The collider is a third as high as the beam's picture, 0.05 against 0.15, so grazing the
    // glow is not yet a hit.
    laser.Add<BoxCollider>(Vec2{6.6f, 0.05f});
    record.redLaser = laser.Add<LaserCollissionHandler>();
    // The handler holds the press's clip itself, so the laser can set off the press without a
    // trigger zone in between.
    record.redLaser->spikesFromTop = AddClip(press, Falling(press, 0.3f, 0.6f).Event(0, "spike").Event(0.8f, "thud"));
}

}  // namespace

void AddMeadowLevels(const Stage& stage) {
    // The builders run in playing order, and each one makes its own Level from the same stage.
    for (const auto build : {FirstSteps, ThreeBricks, TheSwing, TheBoulder, ThePaddle}) build(stage);
}

}  // namespace trap
