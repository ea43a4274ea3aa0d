// The templates of flashes, shields, explosions and bonuses.
#include "games/tank/battle/effects.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/ease.h"
#include "engine/animation/motions.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particles.h"
#include "engine/ui/palette.h"
#include "games/tank/battle/bonus_controller.h"
#include "games/tank/battle/layers.h"
#include "games/tank/scenes/parts.h"

namespace tank {

using engine::Body;
using engine::BodyType;
using engine::BoxCollider;
using engine::Breathe;
using engine::Clip;
using engine::ClipPlayer;
using engine::Color;
using engine::DecorRandom;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::PopIn;
using engine::Spin;
using engine::Vec2;
namespace ease = engine::ease;
namespace palette = engine::palette;

namespace {

// White with no opacity. As the end of a tint it fades a sprite out, and as the start of one it
// fades the sprite in.
constexpr Color clear = palette::white.WithAlpha(0);

/// A fireball that swells to that scale and turns to smoke, inside a ring that runs outward.
void BuildExplosion(Object& explosion, const char* clipName, float scale, float seconds, int sparks) {
    explosion.name = "Explosion";
    // Each child is found again by its picture's name, both by Find below and by the tracks of the
    // clip, so a renamed picture must be changed in all these places.
    for (const char* part : {"smoke", "shock", "blast"}) AddFieldSprite(explosion, part, orders::effect);
    // A random turn makes the same blast picture look different each time. The clip has no
    // rotation track for it, so the angle stays for the whole explosion.
    explosion.Find("blast")->SetLocalRotation(DecorRandom().Float(0, 360));
    // Spark speed grows with the square root of the scale, so small explosions keep lively sparks:
    // a scale of 0.4 gives about 57 to 120, and 1.15 about 96 to 204. Life is at most the clip's
    // length, so the sparks are over by the time the object is to be destroyed.
    const ParticleStyle style{.image = "ui/spark",
                              .colors = {palette::sun.light, palette::coral.light},
                              .burst = sparks,
                              .speed = Vec2{90, 190} * std::sqrt(scale),
                              .life = Vec2{0.6f, 1} * seconds,
                              .drag = 2};
    explosion.AddChild("Sparks").Add<Particles>(style).order = orders::effect;

    // Times and sizes below are shares of the length and scale, so one set of keys fits both
    // explosions. With 0.6 seconds, at(0.3f) is 0.18.
    const auto at = [seconds](float share) { return share * seconds; };
    const auto size = [scale](float share) { return Vec2{share * scale}; };
    Clip clip(clipName, seconds);
    // The parts overlap in time. For the large explosion the blast peaks at 1.15 after 0.18
    // seconds and is gone at 0.45; the ring runs out to 1.61 by 0.36; the smoke swells to about
    // 1.32 over the whole 0.6 and fades in the second half.
    clip.Scale("blast", {{0, size(0.35f)}, {at(0.3f), size(1), ease::Out}, {at(0.75f), size(0), ease::In}})
        .Scale("smoke", {{0, size(0.2f)}, {seconds, size(1.15f), ease::Out}})
        .Tint("smoke", {{at(0.5f), {}}, {seconds, clear}})
        .Scale("shock", {{0, size(0.2f)}, {at(0.6f), size(1.4f), ease::Out}})
        .Tint("shock", {{0, {}}, {at(0.6f), clear}})
        .Event(seconds, "DestoyObject");
    ExplosionController& controller = explosion.Add<ExplosionController>();
    // The event's name must match the one in the clip letter for letter, as the two are joined
    // only by this string. The event falls at the clip's very end, after the last key of each
    // track.
    explosion.Add<ClipPlayer>(clip).On("DestoyObject", {controller, &ExplosionController::DestoyObject});
}

}  // namespace

void BuildSmallExplosion(Object& explosion) {
    // The blast peaks at 0.4 after 0.072 seconds and has shrunk away at 0.18, leaving the smoke to
    // finish by 0.24.
    BuildExplosion(explosion, ExplosionController::AnimBullet, 0.4f, 0.24f, 4);
}

void BuildLargeExplosion(Object& explosion) {
    // Almost three times the scale of a bullet's hit and two and a half times its length, with 14
    // sparks instead of 4.
    BuildExplosion(explosion, ExplosionController::AnimObject, 1.15f, 0.6f, 14);
}

void BuildCrumbs(Object& crumbs) {
    crumbs.name = "Crumbs";
    // A single burst of three bits that fly at most 0.45 seconds. The drag slows them, so they
    // scatter close to the spot.
    const ParticleStyle style{.image = FieldArt("brick-bit1"),
                              .burst = 3,
                              .area = Vec2{16},
                              .speed = {50, 130},
                              .life = {0.25f, 0.45f},
                              .size = {6, 11},
                              .spin = {-500, 500},
                              .drag = 3};
    Particles& particles = crumbs.Add<Particles>(style);
    particles.order = orders::bullet;
    // There is no clip or controller here to remove the object, so the particles have to do it
    // themselves once the burst is over.
    particles.destroyWhenDone = true;
}

void BuildSpawnFlash(Object& flash) {
    flash.name = "SpawnFlash";
    // The clip below loops and has no closing event, so the flash doesn't end by itself; how long
    // it lasts is up to something other than the clip.
    flash.Add<SpawnController>();
    AddFieldSprite(flash, "shock", orders::effect);
    AddFieldSprite(flash, "lotus", orders::effect);
    // The lotus opens by 0.45 seconds and closes to its starting scale of 0.3 at 0.75, so the loop
    // shows no jump in size. Its turn does start over from 0, at the moment when it is smallest.
    // The ring runs inward, from 1.1 to 0.3, growing more visible as it closes.
    AddRunningClip(
        flash, Clip("Bloom", 0.75f)
                   .Looping()
                   .Scale("lotus", {{0, Vec2{0.3f}}, {0.45f, Vec2{1}, ease::OutBack}, {0.75f, Vec2{0.3f}, ease::In}})
                   .Rotation("lotus", {{0, 0}, {0.75f, -135}})
                   .Scale("shock", {{0, Vec2{1.1f}}, {0.75f, Vec2{0.3f}}})
                   .Tint("shock", {{0, clear}, {0.75f, palette::plum.light}}));
}

void BuildShield(Object& shield) {
    shield.Add<ShieldPlayer>();
    // Both motions are applied to this child, so the shield's own transform stays free for whoever
    // places it.
    Object& bubble = AddFieldSprite(shield, "shield", orders::bullet).object();
    Spin(bubble, -1.4f);
    Breathe(bubble, 0.05f, 0.5f);
}

void BuildBonus(Object& object) {
    // Name and tag are the same constant, so a bonus can be recognised by either.
    object.name = object.tag = tags::bonus;
    object.SetLayer(Layers().low);
    object.Add<Body>(BodyType::kinematic);
    // A trigger reports contact without blocking, so tanks can drive through the bonus. The box
    // goes on the root beside the body, away from the animated children.
    object.Add<BoxCollider>(Vec2{0.9f}).trigger = true;

    // All that moves for show hangs below this child. Popping in and pulsing therefore don't
    // change the size of the collider on the root.
    Object& look = object.AddChild("Look");
    Spin(AddFieldSprite(look, "shine", orders::effect).object(), 5);
    // The medal is a sibling of the shine, so it doesn't spin with it. The bonus picture is a
    // child of the medal and pulses along with it.
    Object& medal = AddFieldSprite(look, "medal", orders::effect).object();
    Breathe(medal, 0.07f, 0.9f);
    PopIn(look);

    BonusController& bonus = object.Add<BonusController>();
    // The star is only the starting picture; the controller keeps the sprite and the list below so
    // that it can swap them.
    bonus.picture = AddFieldSprite(medal, "bonus-star", orders::effect);
    // The controller reaches these by position, with the star at 0 and the clock at 5, so the
    // order must be kept.
    bonus.pictures = {FieldArt("bonus-star"),   FieldArt("bonus-bomb"), FieldArt("bonus-helmet"),
                      FieldArt("bonus-shovel"), FieldArt("bonus-life"), FieldArt("bonus-time")};
    bonus.Sprite500Points = FieldArt("points-500");
}

}  // namespace tank
