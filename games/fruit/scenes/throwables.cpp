// The fruit, the bananas and the bombs, and their pools.
#include "engine/animation/motions.h"
#include "engine/audio/audio.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/physics/flight.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/fruit/scenes/parts.h"
#include "games/fruit/slicing/destroy_bomb_or_power_up.h"
#include "games/fruit/slicing/destroy_fruit.h"
#include "games/fruit/utility/movers.h"

namespace fruit {

using engine::AddSprite;
using engine::AudioSource;
using engine::Breathe;
using engine::Color;
using engine::DecorRandom;
using engine::FlightBody;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::Rgb;
using engine::Sprite;
using engine::Template;
using engine::Vec2;
using engine::Volume;
namespace palette = engine::palette;

namespace {

constexpr float fruitLeeway = 6;  // design pixels: a near miss cuts a fruit, but never a bomb
// Objects given to each pool. There is one pool for each kind of fruit, and one for each type of
// banana or bomb.
constexpr int fruitPerPool = 8;
constexpr int othersPerPool = 3;

// The sign and the speed are drawn separately, so a thing may turn either way but never slower
// than 70. The draw is made once, when the object is built, not at each throw.
void AddTumble(Object& thrown) {
    thrown.Add<RotateObject>(DecorRandom().Sign() * DecorRandom().Float(70, 190));
}

void AddHalo(Object& thrown, Color color) {
    Sprite& halo = AddSprite(thrown, "Halo", "ui/glow", {}, Units(Vec2{250}));
    halo.color = color;
    halo.object().SetDepth(depth::halo);
    Breathe(halo.object(), 0.15f, 0.5f);
}

// The name is used twice, for the object and to find its picture, so it must be the name of a
// prop. The audio source has to be there before the object is enabled, because
// DestroyBombOrPowerUp plays the object's own sound in OnEnable.
DestroyBombOrPowerUp& BuildOther(Object& thrown, const char* name, ObjectType type, std::string sound) {
    thrown.name = name;
    thrown.tag = Tags::bombOrPowerUpTag;
    thrown.Add<Sprite>(Prop(name));
    thrown.Add<FlightBody>().inertia = 14;
    thrown.Add<AudioSource>(std::move(sound));
    DestroyBombOrPowerUp& other = thrown.Add<DestroyBombOrPowerUp>();
    other.oType = type;
    return other;
}

// Returns a recipe that a pool can run many times. The captures are copies, but the name is only a
// pointer, so pass a literal or something else that outlives the pool.
Template Banana(const char* name, ObjectType type, Template DestroyBombOrPowerUp::*burst, Color color) {
    return [=](Object& banana) {
        // The member pointer picks which burst field to fill. The frenzy banana passes
        // frenzyParticleEffect, the very field that FenzyBananaDestroy spawns; a mismatch would
        // leave that banana's burst unset.
        BuildOther(banana, name, type, "fruit/shimmer").*burst = Sparkle(color);
        banana.Add<Volume>(Units(40.0f), Units(70.0f));
        AddTumble(banana);
        AddHalo(banana, color);
        banana.AddChild("Glitter").Add<Particles>(ParticleStyle{.image = "ui/spark",
                                                                .colors = {color, palette::white},
                                                                .rate = 30,
                                                                .area = {90, 60},
                                                                .speed = {10, 50},
                                                                .size = {14, 28}});
    };
}

// Call this after BuildOther, which adds the audio source that is set to loop here.
void AddLitFuse(Object& bomb, float radius) {
    // The radius is used as it is, without the leeway a fruit gets: a bomb of 42 is hit at 42, a
    // fruit of 42 would be hit at 48.
    bomb.Add<Volume>(Units(radius));
    bomb.Get<AudioSource>()->loop = true;
    AddHalo(bomb, Rgb(0xff3b3b));
    Object& tip = AddSprite(bomb, "Flame", Prop("bang"), Units(Vec2{14, 76}), Units(Vec2{36})).object();
    Breathe(tip, 0.25f, 0.14f);
    tip.Add<Particles>(ParticleStyle{.image = "ui/spark",
                                     .colors = {palette::sun.light, palette::white},
                                     .rate = 50,
                                     .speed = {20, 60},  // so that the sparks keep to the flame
                                     .life = {0.15f, 0.3f},
                                     .size = {10, 22}});
}

void BuildMinusTenBomb(Object& bomb) {
    DestroyBombOrPowerUp& other = BuildOther(bomb, "firecracker", ObjectType::MinusTenBomb, "fruit/fuse");
    other.minusTenBombGibs = BombGibs({palette::coral.mid, palette::sun.mid});
    // The label must agree with bombPenalty in destroy_bomb_or_power_up.cpp, which is what the
    // score really loses.
    other.minusTenParticleEffect = Explosion("fruit/firecracker", 1.3f, "-10");
    AddLitFuse(bomb, 42);
}

void BuildGameOverBomb(Object& bomb) {
    DestroyBombOrPowerUp& other = BuildOther(bomb, "bomb", ObjectType::GameOverBomb, "fruit/fuse");
    other.gameOverBombGibs = BombGibs({palette::slate.dark, palette::slate.mid});
    other.gameOverBombParticleEffect = Explosion("fruit/bomb", 2.4f, "");
    AddLitFuse(bomb, 44);
}

}  // namespace

// Gives a fruit that can be cut but does not fly: the name, the flight body and the tumble are
// added by AddPools. The sprite, the tag and the volume are needed in both cases, as
// DestroyFruit::ChooseMode looks fruit up by tag and switches off their volumes.
void BuildFruit(Object& fruit, const FruitKind& kind) {
    fruit.tag = Tags::fruitTag;
    fruit.Add<Sprite>(FruitImage(kind));
    fruit.Add<Volume>(Units(kind.radius + fruitLeeway));

    // Each piece lies along the line of its cut, at that angle from the x axis.
    DestroyFruit& cut = fruit.Add<DestroyFruit>();
    cut.gibsForVerticalCuts = Gibs(kind, 90);
    cut.sliceForVerticalCuts = Halves(kind, 90);
    cut.gibsForHorizontalCuts = Gibs(kind, 0);
    cut.sliceForHorizontalCuts = Halves(kind, 0);
    // The fields with a 1 in their names serve CutClass::rising, at 45 degrees, and the other
    // diagonals serve falling, at -45. Swapping them would make the halves lie across the stroke.
    cut.gibsFor1DiagonalCuts = Gibs(kind, 45);
    cut.sliceFor1DiagonalCuts = Halves(kind, 45);
    cut.gibsForDiagonalCuts = Gibs(kind, -45);
    cut.sliceForDiagonalCuts = Halves(kind, -45);
    // One of these is picked at random for each stain, and all are coloured by the fruit's own
    // juice.
    for (const char* shape : {"splatter1", "splatter2", "splatter3"}) {
        cut.fruitSplatterPrefabs.push_back(Splatter(Prop(shape), kind.juice));
    }
    cut.fruitExplosionParticleSystem = Juice(kind.juice);
    cut.splatSounds = {"fruit/splat1", "fruit/splat2", "fruit/splat3"};
}

void AddPools(Object& scene) {
    Object& fruitPools = AddTagged(scene, "FruitPools", Tags::FruitPools);
    for (const FruitKind& kind : fruitKinds) {
        // The kind is captured by copy, so the recipe does not depend on the loop's reference.
        const auto build = [kind](Object& fruit) {
            fruit.name = kind.name;
            BuildFruit(fruit, kind);
            fruit.Add<FlightBody>();
            AddTumble(fruit);
        };
        fruitPools.AddChild("Pool").Add<ObjectPoolScript>(build, fruitPerPool);
    }

    // The pools are created below OtherPools in this order, which is also the order of the cases
    // in ActivateDestructionPerObjecType. Keep it in step with ObjectType when adding a type, and
    // give the new type a case there.
    const Template byObjectType[] = {
        Banana("banana-double", ObjectType::TwoTimesScoreBanana, &DestroyBombOrPowerUp::twoTimesScoreParticleEffect,
               palette::sun.light),
        Banana("banana-frenzy", ObjectType::FrenzyBanana, &DestroyBombOrPowerUp::frenzyParticleEffect, Rgb(0xffa8e0)),
        Banana("banana-freeze", ObjectType::FreezeBanana, &DestroyBombOrPowerUp::freezeParticleEffect,
               palette::sky.light),
        BuildMinusTenBomb,
        BuildGameOverBomb,
    };
    Object& otherPools = AddTagged(scene, "OtherPools", Tags::OtherPools);
    for (const Template& build : byObjectType) otherPools.AddChild("Pool").Add<ObjectPoolScript>(build, othersPerPool);
}

}  // namespace fruit
