// The templates of everything that comes and goes on the field.
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/ease.h"
#include "engine/animation/motions.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/image.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/army/battle/missile.h"
#include "games/army/battle/pools.h"
#include "games/army/battle/skill.h"
#include "games/army/battle/worker.h"
#include "games/army/hud/texts.h"
#include "games/army/scenes/parts.h"

namespace army {

using engine::AddSprite;
using engine::Animator;
using engine::Body;
using engine::BodyType;
using engine::BoxCollider;
using engine::Breathe;
using engine::CircleCollider;
using engine::Clip;
using engine::ClipPlayer;
using engine::Collider;
using engine::Color;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::Spin;
using engine::Sprite;
using engine::Sway;
using engine::Template;
using engine::Text;
using engine::Tone;
using engine::Vec2;
using engine::Vec3;
using engine::WhiteText;
namespace ease = engine::ease;
namespace palette = engine::palette;

namespace {

/// The health bar, over a fighter's head.
constexpr Vec2 barAt = Pixels(0, 8);

// The style is taken by value and moved into the component. The sorting order is no part of the
// style, so it is set afterwards, and the caller gets the component to keep or to ignore.
Particles& AddSparks(Object& parent, Vec2 position, int order, ParticleStyle style) {
    Particles& sparks = parent.AddChild("Sparks", position).Add<Particles>(std::move(style));
    sparks.order = order;
    return sparks;
}

/// Makes the object report what it touches.
Collider& AddFeeler(Object& object, float radius) {
    // The body goes on the thing that flies, an orb or a skill; AddFighter gives its fighters a
    // trigger collider only. As the body is kinematic, it is moved by code and not by forces, and
    // a trigger reports contact without pushing anything.
    object.Add<Body>(BodyType::kinematic);
    Collider& collider = object.Add<CircleCollider>(radius);
    collider.trigger = true;
    return collider;
}

/// A fighter's or a worker's origin is in the middle of its body, where skills start and hit.
Figure& AddFigure(Object& owner) {
    Object& object = owner.AddChild("Figure");
    Figure& figure = object.Add<Figure>();
    figure.scale = battleArt;
    figure.animator = object.Add<Animator>();
    // The animator does not start by itself when a pooled object is enabled, so the code that uses
    // the figure has to start an animation.
    figure.animator->playOnEnable = false;
    AddSprite(object, "Shade", "army/props/shade").order = order::ground;

    figure.puppet = Puppet::AddTo(object.AddChild("Trunk"));
    // The sparks hang on the owner and not on the figure's object, so a scale or a turn given to
    // that object does not reach them.
    figure.sparks = AddSparks(owner, {}, order::sparks,
                              {.image = "ui/spark",
                               .colors = {palette::white, palette::sun.light},
                               .speed = {70, 190},
                               .life = {0.3f, 0.55f},
                               .size = {14, 26},
                               .drag = 2});
    return figure;
}

cActor& AddFighter(Object& fighter, cActor::Side side, const Tone& tone) {
    fighter.name = fighter.tag = side == cActor::player ? "Player" : "Enemy";
    fighter.Add<BoxCollider>(Pixels(36, 60)).trigger = true;
    cActor& actor = fighter.Add<cActor>(side);
    actor.figure = AddFigure(fighter);

    // What floats overhead has its own child, apart from the figure, so the figure's animation and
    // scale leave the bar alone.
    actor.overhead = fighter.AddChild("Overhead");
    // The track is 40 by 9 and the bar 36 by 5, both about the same centre, so a rim of 2 pixels
    // shows all round a full bar.
    AddSprite(*actor.overhead, "BarTrack", "army/props/bar-track", barAt, Pixels(40, 9)).order = order::bars;
    actor.BarHealth = AddSprite(*actor.overhead, "BarHealth", "army/props/bar", barAt, Pixels(36, 5));
    actor.BarHealth->color = tone.mid;
    actor.BarHealth->order = order::bars;
    return actor;
}

void BuildUnit(Object& unit) {
    AddFighter(unit, cActor::player, palette::leaf);
}

// An enemy is a fighter with an element icon, mist and a shadow on top. The icon's centre is 31
// pixels to the right of the bar's: half the track (20) plus half the icon (11), so the two just
// touch. Its image is empty here, because one template serves enemies of every element.
void BuildEnemy(Object& enemy) {
    cActor& actor = AddFighter(enemy, cActor::enemy, palette::coral);
    // On the side away from the castle, where it covers no unit that the enemy fights.
    actor._sprElement = AddSprite(*actor.overhead, "Element", {}, barAt + Pixels(31, 0), Pixels(22, 22));
    actor._sprElement->order = order::bars;
    actor.mist = AddSparks(enemy, {}, order::sparks,
                           {.image = "army/props/cloud",
                            .colors = {palette::white, palette::plum.light},
                            .area = {30, 50},
                            .speed = {15, 45},
                            .life = {0.5f, 0.9f},
                            .size = {50, 80},
                            .endScale = 1.3f,
                            .drag = 1.5f,
                            .fadeIn = 0.15f});
    // This shadow is a child of the figure's object, so it moves with the figure. It is kept as an
    // object, so it can be switched on and off as a whole.
    Sprite& shadow = AddSprite(actor.figure->object(), "ShadowsEnemy", "ui/shadow", {}, Pixels(130, 40));
    shadow.order = order::ground;
    actor.ShadowsEnemy = shadow.object();
}

void BuildWorker(Object& object) {
    object.name = "Worker";
    // The rays belong to the worker's object and not to its figure, so they can be shown or
    // hidden, and keep turning, without touching the figure.
    Sprite& highlight = AddSprite(object, "Highlight", "ui/rays", {}, Pixels(140, 140));
    highlight.color = palette::sun.light;
    Spin(highlight.object(), 3);
    Worker& worker = object.Add<Worker>();
    worker.highlight = highlight.object();
    worker.figure = AddFigure(object);
}

void BuildText(Object& object) {
    object.name = "HeroTextNew";
    object.Add<Text>("", WhiteText(28));
    HeroTextNew& text = object.Add<HeroTextNew>();
    // The text carries two sorting orders. At 7 it lies just over the health bars (6) and under
    // the HUD; at 110 it lies over all else in the list of orders, open panels included.
    text.battleOrder = order::battleTexts;
    text.panelOrder = order::texts;
}

ParticleStyle Trail(const Tone& tone) {
    return {.image = "ui/spark",
            .colors = {tone.light, palette::white},
            .rate = 22,
            .area = {16, 16},
            .speed = {5, 30},
            .life = {0.2f, 0.35f},
            .size = {10, 18}};
}

// The returned template runs later, whenever the pool needs another orb, and holds the icon by
// reference. The icon must therefore outlive the pool. Every orb gets that same icon as its
// target.
Template Orb(Object& energyIcon) {
    return [&energyIcon](Object& orb) {
        orb.name = "Missile";
        Missile& missile = orb.Add<Missile>();
        missile.Target = energyIcon;
        missile.look = orb.Add<Sprite>("army/props/orb");
        missile.trail = AddSparks(orb, {}, order::orbs, Trail(palette::sun));
        missile.order = order::orbs;
        // This comes to 29, just beneath the panels (30), whereas the usual 41 lies over both the
        // panels and the counters.
        missile.orderUnderPanels = order::panels - 1;
        AddFeeler(orb, Pixels(16));
    };
}

void BuildEffect(Object& object) {
    // One length serves the clip, the longest life of a spark and the closing event, so the sparks
    // are gone by the time the effect ends. Change it here and all three stay in step.
    constexpr float seconds = 0.4f;
    constexpr Color see = palette::white.WithAlpha(0.6f);  // through, to the fighter that was hit
    object.name = "Effect";
    Effect& effect = object.Add<Effect>();
    effect.scale = battleArt;
    effect.art = AddSprite(object, "Art", {});
    effect.sparks =
        AddSparks(object, {}, order::sparks,
                  {.image = "ui/dot", .burst = 5, .speed = {90, 200}, .life = {0.2f, seconds}, .size = {7, 12}});
    // The colours run in the same order as elementTones, with sun in the place of coral and white
    // in that of cream.
    effect.sparkColors = {palette::sun.mid, palette::leaf.light, palette::white, palette::sky.light};

    // The art grows from 0.3 to 1.15 of its size over 0.4 seconds and overshoots a little through
    // OutBack. Its tint holds until a third of the time, about 0.13 seconds, and then fades to
    // nothing.
    ClipPlayer& player =
        object.Add<ClipPlayer>(Clip("Burst", seconds)
                                   .Scale("Art", {{0, Vec2{0.3f}}, {seconds, Vec2{1.15f}, ease::OutBack}})
                                   .Tint("Art", {{seconds / 3, see}, {seconds, see.WithAlpha(0)}})
                                   .Event(seconds, "EndEffect"));
    // A pooled effect is enabled again for each use, and this restarts the burst every time.
    player.playOnEnable = true;
    // The name must match the clip's event exactly, as it is the only link between the end of the
    // clip and the method.
    player.On("EndEffect", {effect, &Effect::EndEffect});
}

/// A skill flies behind the fighters, so that it never hides one: their depth is their y, within the field.
Template SkillOf(Element element) {
    constexpr float behindFighters = 10;
    // The element is captured by value, because the loop in AddPools that passes it has ended long
    // before the template runs.
    return [element](Object& object) {
        object.name = "Skill";
        Skill& skill = object.Add<Skill>();
        skill.collider = AddFeeler(object, Pixels(20));
        Object& look = object.AddChild("Look");
        // Only the look is pushed back in depth. The collider is on the parent, which keeps its
        // place in the field, so hits are not affected. The trail hangs on the look too and so
        // stays behind the fighters with it.
        look.SetLocalPosition(Vec3{0, 0, behindFighters});
        look.SetLocalScale(battleArt);
        // Fire's trail is drawn in sun and not in its own coral; the other elements use their own
        // tone.
        AddSparks(look, {}, order::fighters, Trail(element == fire ? palette::sun : elementTones[element]));
        skill.art = AddSprite(look, "Art", {});
        skill.art->order = order::fighters;
        Breathe(skill.art->object(), 0.08f, 0.2f);
        if (element == wind) Sway(skill.art->object(), 9, 0.25f);
    };
}

}  // namespace

// Nothing is built here: the pools receive functions that build an object on demand. The order
// counts for whatever picks a template by its index: enemy 0, text 1, orb 2, unit 3, effect 4,
// worker 5.
void AddPools(const Stage& stage, Object& energyIcon) {
    stage.Add<HeroPoolPlayer>("HeroPoolPlayer").Pool = {BuildEnemy, BuildText,   Orb(energyIcon),
                                                        BuildUnit,  BuildEffect, BuildWorker};
    PoolSkill& skills = stage.Add<PoolSkill>("PoolSkill");
    // Pushed in the order of the elements, so a skill's place in the pool follows its element.
    for (const Element element : elements) skills.Pool.push_back(SkillOf(element));
}

}  // namespace army
