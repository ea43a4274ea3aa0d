// The six characters, and what they drop and throw.
#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/ease.h"
#include "engine/core/color.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/strings.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/trap/player/jump_modifiers.h"
#include "games/trap/scenes/scenes.h"
#include "games/trap/tags.h"

namespace trap {

using engine::AddSprite;
using engine::Animator;
using engine::Body;
using engine::BodyType;
using engine::BoxCollider;
using engine::CircleCollider;
using engine::Clip;
using engine::ClipPlayer;
using engine::Collider;
using engine::Color;
using engine::ConstantForce;
using engine::Image;
using engine::Layer;
using engine::Lowercase;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::PolygonCollider;
using engine::Sprite;
using engine::Vec2;
namespace ease = engine::ease;
namespace palette = engine::palette;

namespace {

constexpr float feet = -0.23f;  // in the character's own units

// The clips find parts by path, such as "Look/Pose/Foot1", so a part's name must change together
// with them.
Sprite& AddPart(Object& parent, std::string name, const std::string& picture, Vec2 position = {}) {
    Sprite& part = AddSprite(parent, std::move(name), "trap/heroes/" + picture, position);
    part.order = order::player;
    return part;
}

// The feet swap places at half time, and each track ends where it began, so the loop has no jolt.
// The body rocks 4 degrees to either side of `lean`: a lean of -8 swings between -12 and -4.
Clip Stride(std::string name, float seconds, float lean) {
    constexpr Vec2 back{-0.12f, 0.02f}, front{0.1f, 0.04f};
    const float half = seconds / 2;
    return Clip(std::move(name), seconds)
        .Looping()
        .Position("Look/Pose/Foot1", {{0, back}, {half, front}, {seconds, back}})
        .Position("Look/Pose/Foot2", {{0, front}, {half, back}, {seconds, front}})
        .Rotation("Look/Pose/Body", {{0, lean - 4}, {half, lean + 4, ease::InOut}, {seconds, lean - 4, ease::InOut}});
}

Animator& AddPoses(Object& character) {
    // The poses squash and stretch "Look/Pose" and not the root, whose scale belongs to Face and
    // would be overwritten by it.
    Animator& animator = character.Add<Animator>();
    animator
        .Add(Clip("Idle", 1.4f)
                 .Looping()
                 .Scale("Look/Pose", {{0, Vec2{1}}, {0.7f, {1.04f, 0.95f}, ease::InOut}, {1.4f, Vec2{1}, ease::InOut}}))
        .Add(Stride("Run", 0.26f, -8))
        .Add(Stride("Swim", 0.6f, -22))
        .Add(Clip("Jump", 0.3f).Scale("Look/Pose", {{0, {0.8f, 1.22f}}, {0.3f, {0.95f, 1.05f}}}))
        .Add(Clip("Crouch", 0.06f).Scale("Look/Pose", {{0, Vec2{1}}, {0.06f, {1.2f, 0.52f}}}))
        .Add(Clip("Dead", 0).Images("Look/Pose/Body/Face", {{0, "trap/heroes/face-dead"}}));
    // Listed by precedence, so a crouch in the air shows as a crouch and death outranks the rest.
    // The entry without a condition is the fallback and belongs at the end. Apart from "isDead",
    // PlayerManager's movement code sets these flags by the same names.
    animator.transitions = {{.to = "Dead", .when = "isDead"},
                            {.to = "Idle", .when = "inSubmarine"},
                            {.to = "Swim", .when = "isSwimming"},
                            {.to = "Crouch", .when = "isCrouching"},
                            {.to = "Jump", .when = "isAirborne"},
                            {.to = "Run", .when = "isRunning"},
                            {.to = "Idle"}};
    return animator;
}

void AddShapes(PlayerManager& player) {
    Object& object = player.object();
    // Reaches down to `feet`: -0.11 less half of 0.24 is -0.23. The other boxes end at -0.19, so
    // in the poses that use them this one meets the floor.
    player.boxCollider = object.Add<BoxCollider>(Vec2{0.34f, 0.24f}, Vec2{0, -0.11f});
    player.normalBoxCollider = object.Add<BoxCollider>(Vec2{0.34f, 0.42f}, Vec2{0, 0.02f});
    player.crouchBoxCollider = object.Add<BoxCollider>(Vec2{0.34f, 0.2f}, Vec2{0, -0.09f});
    player.swimmingBoxCollider = object.Add<BoxCollider>(Vec2{0.34f, 0.42f}, Vec2{0, 0.02f});
    // The outline is longer towards the bow, 0.38 against 0.36, so the left hull is a mirrored
    // copy. MatchColliders switches on one of the two at most.
    const auto addHull = [&object](float side) -> Collider& {
        std::vector<Vec2> outline{{0.38f, 0},  {0.22f, 0.2f},  {-0.2f, 0.2f},
                                  {-0.36f, 0}, {-0.2f, -0.2f}, {0.22f, -0.2f}};
        for (Vec2& corner : outline) corner.x *= side;
        return object.Add<PolygonCollider>(outline);
    };
    player.rightPollygonCollider = addHull(1);
    player.leftPollygonCollider = addHull(-1);
    // Grip goes on the lowest box, the one that stands on the floor.
    player.boxCollider->friction = 1;
}

Particles& AddPuff(Object& parent, Vec2 position, ParticleStyle style) {
    Particles& puff = parent.AddChild("Puff", position).Add<Particles>(std::move(style));
    puff.order = order::effect;
    return puff;
}

// Neither dust nor bubbles get a rate here: PlayerManager emits dust by the piece, and
// SwitchControls sets the bubbles' rate for each way of moving.
void AddEffects(PlayerManager& player) {
    Object& object = player.object();
    player.dust = AddPuff(object, {0, feet},
                          {.image = "ui/dot", .spread = 170, .speed = {40, 90}, .life = {0.2f, 0.4f}, .size = {9, 15}});
    player.bubbles = AddPuff(object, {0, 0.1f},
                             {.image = "trap/things/bubble",
                              .spread = 70,
                              .speed = {30, 80},
                              .life = {0.6f, 1.2f},
                              .size = {8, 16},
                              .endScale = 1});
    player.stars = AddPuff(object, {},
                           {.image = "ui/spark",
                            .colors = {palette::sun.light, palette::white},
                            .speed = {150, 380},
                            .size = {18, 32},
                            .drag = 3});
}

}  // namespace

Image Portrait(int character) {
    return "trap/heroes/" + Lowercase(characterNames[character]) + "-portrait";
}

// `character` counts from 0 and indexes characterNames, while the object's name counts from 1:
// character 0 becomes "Character1".
PlayerManager& AddCharacter(Object& parent, int character) {
    Object& object = parent.AddChild(fmt::format("Character{}", character + 1));
    object.tag = tags::player;
    object.SetLayer(Layer(layers::player));
    // Inactive from the start, which makes CanAct refuse presses until the character is switched
    // on.
    object.SetActive(false);
    auto& player = object.Add<PlayerManager>();
    // Added first, since the bombs' starting point has to be child 0.
    object.Add<DropBombs>().bombDropPos = object.AddChild("BombDropPos", {0, -0.25f});

    // Puts the origin of the poses at floor level, so that a squash pulls the head down and leaves
    // the feet planted: in "Crouch" the body's height of 0.27 shrinks to about 0.14.
    Object& look = object.AddChild("Look", {0, feet - 0.02f});
    Object& pose = look.AddChild("Pose");
    AddPart(pose, "Foot1", "foot", {-0.08f, 0});
    AddPart(pose, "Foot2", "foot", {0.08f, 0});
    AddPart(AddPart(pose, "Body", Lowercase(characterNames[character]), {0, 0.27f}).object(), "Face", "face");
    player.allBodyParts = {look};

    // The side checks wait until after Submarine; added here, they would push it from child 3 to
    // child 5.
    player.groundCheck = object.AddChild("GroundCheck", {0, feet});
    Object& submarine = object.AddChild("Submarine");
    AddSprite(submarine, "Pilot", Portrait(character), {0.02f, 0.17f}, {0.36f, 0.42f}).order = order::player;
    // Cancels the root's scale of 0.7, so the picture appears at its own size.
    AddPicture(submarine, "submarine", {}, order::player).object().SetLocalScale(1 / PlayerManager::size);
    // The side checks stay within the box's half width of 0.17, which keeps their rays from
    // starting inside a wall the character leans on.
    player.groundCheckLeft = object.AddChild("GroundCheckLeft", {-0.13f, feet});
    player.groundCheckRight = object.AddChild("GroundCheckRight", {0.13f, feet});
    AddEffects(player);

    player.rb = object.Add<Body>();
    // Rotation belongs to PlayerManager, which tilts the submarine and spins the dead; collisions
    // must not tip the character over.
    player.rb->fixedRotation = true;
    AddShapes(player);
    player.playerAnimator = AddPoses(object);
    player.realParent = parent;
    // Serves the wall ray as well as the ground rays. The character's own layer is left out, as
    // those rays start at or near its own colliders.
    player.whatIsGround = {Layer(), Layer(layers::swing)};
    // SwitchControls fetches these components without checking for them, so every character needs
    // the full set, even one that never swims.
    object.Add<ConstantForce>();
    object.Add<JumpModifier>();
    object.Add<UnderwaterJumpModifier>();
    object.Add<PlayerOxygenBar>().SetEnabled(false);
    return player;
}

void BuildBomb(Object& bomb) {
    AddBall(bomb, "bomb", {}, 0.07f, "");
    bomb.Add<Body>(BodyType::kinematic);
    bomb.Add<BombScript>();
}

void BuildExplosion(Object& explosion) {
    AddBall(explosion, "blast", {}, 0.42f, tags::bombExplosion).Get<Sprite>()->order = order::effect;
    explosion.Add<Body>(BodyType::kinematic);
    AddPuff(explosion, {},
            {.image = "trap/things/bubble", .burst = 14, .speed = {80, 240}, .gravity = -200, .drag = 2});
    // The blast grows to full size in 0.1 s and touches things for only the first 0.22 s; the rest
    // of the 0.4 s is a fading picture.
    explosion
        .Add<ClipPlayer>(Clip("Burst", 0.4f)
                             .Scale("blast", {{0, Vec2{0.4f}}, {0.1f, Vec2{1}, ease::Out}})
                             .Tint("blast", {{0.2f, {}}, {0.4f, Color{}.WithAlpha(0)}})
                             .ColliderOn("blast", {{0, true}, {0.22f, false}}))
        .playOnEnable = true;
}

void BuildPongBall(Object& ball) {
    ball.tag = tags::pongBall;
    ball.SetLayer(Layer(layers::zones));
    AddPicture(ball, "fire").object().SetLocalScale(0.7f);
    Collider& shape = ball.Add<CircleCollider>(0.08f);
    // Full bounce without friction, so a rebound takes no speed from the ball.
    shape.bounce = 1;
    shape.friction = 0;
    ball.Add<Body>(BodyType::kinematic).gravityScale = 0;
    ball.Add<PongBallScript>();
}

}  // namespace trap
