// The player rides a paddle and shoots a way through the floor.
// Break a brick, and drop through the gap before the ball reaches the laser.
#include "engine/animation/clip.h"
#include "engine/animation/motions.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/trap/scenes/classic/levels.h"
#include "games/trap/tags.h"

namespace trap {

using engine::AddText;
using engine::BoxCollider;
using engine::Clip;
using engine::Collider;
using engine::Color;
using engine::Graphic;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::Sprite;
using engine::Sway;
using engine::Vec2;
using engine::WhiteText;
namespace palette = engine::palette;

namespace {

// Lays out a room where a paddle hangs over a row of breakable bricks, with a laser and a spiked
// press to punish a miss. The bricks stand on their own, told apart by their tag, while the
// paddle, its joystick, the parent for the balls and the entrance block are handed over through
// stage.events.w1Level5Objects. The laser's handler holds the player of the press, so the laser
// must exist before the press is wired to it.
void AddPongBricks(Level& level) {
    constexpr float width = 0.825f;
    constexpr Color colors[] = {palette::coral.light, palette::sun.light, palette::leaf.light, palette::sky.light};
    // Centres lie half a width in from the left edge at -2.85: the first is at -2.4375, the last
    // at 3.3375, and the row ends at 3.75. The laser below spans the same stretch, so a change of
    // count or width must be carried over to it.
    for (int i = 0; i < 8; ++i) {
        Sprite& look = AddPicture(level.root, "candy", {-2.85f + (static_cast<float>(i) + 0.5f) * width, 0},
                                  order::terrain, {width, tile});
        // Set before the particles are made, since they copy this colour for their confetti. With
        // eight bricks and four colours, each colour comes up twice.
        look.color = colors[i % 4];
        Object& brick = look.object();
        brick.tag = tags::pongBrick;
        brick.Add<BoxCollider>(look.size);
        AddSpikes(brick, {0, 0.14f}, 3).SetLocalScale({0.85f, 0.7f});
        brick.Add<Particles>(
            ParticleStyle{.image = "ui/confetti", .colors = {look.color}, .area = {120, 40}, .gravity = 700});
    }
}

}  // namespace

// The room stands a row below the screen, so that its laser and its paddle lie below the lives and the level number,
// and there is room to jump under the bricks.
void ThePaddle(const Stage& stage) {
    Level level(stage, themes::arcade, R"(
        |###########################| 2
        |                          #|
        | S                        #|
        |####                      #| 5
        |#                         #| 2
        |#     ^^^          ^    F #|
        |###########################| 4)",
                -2.55f);
    W1Level5Objects& record = stage.events.w1Level5Objects;
    AddPongBricks(level);
    AddText(level.root, "Hint", "Down shoots. Up lets go.", {0.4f, 0.6f}, WhiteText(26)).order = order::decor;

    // The starting place comes from the record, so the paddle begins where the code that moves it
    // has its home.
    Object& paddle = AddPicture(level.root, "paddle", record.platformHome).object();
    paddle.name = "PongPlatform";
    paddle.AddChild("Muzzle", {0, -0.25f});
    paddle.Add<BoxCollider>(Vec2{1.2f, 0.15f});
    paddle.Add<PongManager>();
    record.pongPlatform = paddle;
    // Being a child of the paddle, the joystick travels with it. The field must be filled before
    // the next line hangs the swaying picture on it.
    record.pongJoyStick = AddArea(paddle, "Joystick", tags::pongJoystick, {0.17f, 0.38f}, {0.1f, 0.6f});
    Sway(AddPicture(*record.pongJoyStick, "joystick", {0.05f, -0.32f}, order::prop - 1).object(), 10, 1.2f);
    record.pongBallsParent = level.root.AddChild("Balls");

    // Both wait above the screen.
    Object& block =
        level.Slab(level.root.AddChild("Entrance", {-2.5f, -0.1f}), "BrickThatBlocksEntrance", {-0.5f, 2.65f}, {1, 2});
    // Kept in a variable so that its own length can time the thud; a change of the fall then needs
    // no second edit.
    Clip blocking = Falling(block, 0, 1.45f);
    record.brickThatBlocksEntranceAnim = AddClip(block, blocking.Event(blocking.length, "thud"));

    Object& press = level.root.AddChild("SpikesFromTop", {0.39f, 2.45f});
    Object& beam = level.Slab(press, "Beam", {0.06f, 0.2f}, {22, 1});
    // The beam is there to be seen, and the spikes under it do the touching. It is as many tiles
    // wide as there are spikes.
    beam.Get<Collider>()->SetEnabled(false);
    beam.Get<Graphic>()->order = order::hazard;
    AddSpikes(beam, {0, -0.15f}, 22, Facing::down);
    // Centred at 0.45 and 6.6 long, it reaches from -2.85 to 3.75, the full row of bricks. Its
    // collider is thinner than its picture.
    Object& laser = AddPicture(level.root, "laser", {0.45f, 1.6f}, order::prop, {6.6f, 0.15f}).object();
    laser.Add<BoxCollider>(Vec2{6.6f, 0.05f});
    record.redLaser = laser.Add<LaserCollissionHandler>();
    Clip pressing = Falling(press, 0.3f, 0.4f);
    record.redLaser->spikesFromTop = AddClip(press, pressing.Event(0, "spike").Event(pressing.length, "thud"));
}

}  // namespace trap
