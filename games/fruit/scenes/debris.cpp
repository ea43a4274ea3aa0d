// What a cut leaves behind. Each of these removes itself.
#include <fmt/core.h>

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/physics/flight.h"
#include "engine/render/image.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/fruit/scenes/parts.h"
#include "games/fruit/slicing/destroy_fruit.h"
#include "games/fruit/utility/movers.h"
#include "games/fruit/utility/removal.h"

namespace fruit {

using engine::AddSprite;
using engine::AddText;
using engine::AudioSource;
using engine::Color;
using engine::DecorRandom;
using engine::FadeTo;
using engine::FlightBody;
using engine::Image;
using engine::Lerp;
using engine::MoveTo;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::ScaleTo;
using engine::Sprite;
using engine::Template;
using engine::TonedText;
using engine::UnitVector;
using engine::Vec2;
namespace ease = engine::ease;
namespace palette = engine::palette;

namespace {

// The 100 matches the strength of ScreenFaderSingleton::gravity, here in pixels and without the
// sign. Change both together, or particles and flying bodies will fall at different rates.
constexpr float fall = 100 * pixelsPerUnit;  // the world's gravity, for particles

/// An image that grows to that scale as it fades away.
Object& AddFlash(Object& parent, Image image, Color color, Vec2 endScale, float seconds) {
    // The flash has no removal of its own and goes with its parent, which must therefore live at
    // least as long as seconds.
    Sprite& flash = AddSprite(parent, "Flash", std::move(image));
    flash.color = color;
    // Starts at two fifths of the final size: an endScale of 2.6 begins at 1.04.
    flash.object().SetLocalScale(endScale * 0.4f);
    ScaleTo(flash.object(), endScale, seconds);
    FadeTo(flash.object(), 0, seconds).Eased(ease::In);
    return flash.object();
}

// The longest life is 1 s, so an object that carries chunks must last that long; Gibs lasts
// exactly 1 s and BombGibs 1.2.
ParticleStyle Chunks(std::vector<Color> colors, int count, Vec2 speed) {
    return {.image = Prop("chunk"),
            .colors = std::move(colors),
            .burst = count,
            .speed = speed,
            .life = {0.6f, 1},
            .size = {12, 24},
            .spin = {-400, 400},
            .endScale = 0.8f,
            .gravity = fall};
}

// Lives end by 0.9 s, within the 1 s of Sparkle and the 1.3 s of Explosion. No gravity is set
// here, only drag, unlike for chunks and juice.
ParticleStyle Sparks(Color color) {
    return {.image = "ui/spark",
            .colors = {color, palette::white},
            .burst = 36,
            .speed = {300, 900},
            .life = {0.5f, 0.9f},
            .size = {20, 44},
            .drag = 3};
}

}  // namespace

Template Halves(const FruitKind& kind, float cutAngle) {
    // The kind is captured as a copy, because the template runs later, when the caller's reference
    // may no longer be valid.
    return [kind, cutAngle](Object& halves) {
        halves.name = "Halves";
        halves.Add<DestroyGameObject>(1.8f).pushChildAmount = 520;
        for (const float side : {1.0f, -1.0f}) {
            // The halves start 20 pixels either side of the cut, at right angles to it. For a cut
            // at 0 degrees the top half sits straight above the centre and the bottom half
            // straight below.
            const Vec2 position = UnitVector(cutAngle + 90) * Units(20.0f) * side;
            Object& half =
                AddSprite(halves, "Half", FruitImage(kind, side > 0 ? "-top" : "-bottom"), position).object();
            half.SetRotation(cutAngle);
            // Both get the same upward speed, but each draws its own sideways speed, so they drift
            // apart differently on each cut.
            half.Add<FlightBody>().velocity = {DecorRandom().Float(-8, 8), 14, 0};
            // The sign of side makes the halves turn opposite ways, each at its own random rate.
            half.Add<RotateObject>(side * DecorRandom().Float(60, 220));
        }
    };
}

Template Gibs(const FruitKind& kind, float cutAngle) {
    return [kind, cutAngle](Object& gibs) {
        gibs.name = "Gibs";
        gibs.Add<DestroyGameObject>(1);
        gibs.Add<Particles>(Chunks({kind.skin, kind.juice}, 7, {160, 420}));
        Object& slash = AddFlash(gibs, Prop("slash"), palette::white, {1.4f, 1.2f}, 0.2f);
        // Turned to the angle that Halves uses too, so the slash lies along the line on which the
        // fruit parts.
        slash.SetRotation(cutAngle);
        slash.SetDepth(-15);
    };
}

Template Juice(Color color) {
    return [color](Object& juice) {
        juice.name = "Juice";
        juice.Add<DestroyGameObject>(0.8f);
        // Naming the colour twice weights the mix toward it, with the half-white tone as a
        // highlight. The longest life, 0.75 s, fits within the 0.8 s of the object.
        juice.Add<Particles>(ParticleStyle{.image = "ui/dot",
                                           .colors = {color, color, Lerp(color, palette::white, 0.5f)},
                                           .burst = 26,
                                           .area = {40, 40},
                                           .speed = {120, 620},
                                           .life = {0.35f, 0.75f},
                                           .size = {7, 22},
                                           .endScale = 0.3f,
                                           .gravity = fall,
                                           .drag = 2});
        AddFlash(juice, "ui/glow", color, Vec2{2.6f}, 0.25f);
    };
}

Template Splatter(Image shape, Color color) {
    return [shape, color](Object& splatter) {
        splatter.name = "Splatter";
        // The one template here without DestroyGameObject: the end of the stain is left to
        // SplatterFade.
        splatter.Add<SplatterFade>().timeBeforeFadeStarts = 0.5f;
        Sprite& stain = AddSprite(splatter, "Stain", shape);
        stain.color = color.WithAlpha(0.5f);
        stain.object().SetLocalScale(0.4f);
        // The size is drawn inside the template, so stains spawned from the same one still differ.
        // Each springs from 0.4 to between 0.8 and 1.1.
        ScaleTo(stain.object(), Vec2{DecorRandom().Float(0.8f, 1.1f)}, 0.12f);
    };
}

Template Sparkle(Color color) {
    return [color](Object& burst) {
        burst.name = "Sparkle";
        burst.Add<DestroyGameObject>(1);
        burst.Add<Particles>(Sparks(color));
        AddFlash(burst, "ui/rays", color, Vec2{1.3f}, 0.6f);
        // Grows from 1.6 to 4 in 0.4 s and is gone before the rays, which take 0.6 s to reach 1.3.
        AddFlash(burst, "ui/ring", color, Vec2{4}, 0.4f);
    };
}

Template BombGibs(std::vector<Color> colors) {
    return [colors](Object& gibs) {
        gibs.name = "Gibs";
        gibs.Add<DestroyGameObject>(1.2f);
        // Smoke swells to one and a half times its size and has no gravity set, while the chunks
        // below shrink and fall. Its longest life equals the 1.2 s of the object.
        gibs.Add<Particles>(ParticleStyle{.image = Prop("smoke"),
                                          .colors = {palette::slate.light, palette::slate.mid},
                                          .burst = 14,
                                          .speed = {200, 560},
                                          .life = {0.7f, 1.2f},
                                          .size = {60, 110},
                                          .spin = {-60, 60},
                                          .endScale = 1.5f,
                                          .drag = 3.5f});
        // Passes a copy of the captured colours, so the template can be spawned more than once.
        gibs.Add<Particles>(Chunks(colors, 22, {400, 900}));
    };
}

Template Explosion(std::string sound, float scale, std::string caption) {
    // Everything is captured by value, so the sound and caption outlive the call that made the
    // template.
    return [=](Object& burst) {
        constexpr float seconds = 1.3f;
        burst.name = "Explosion";
        burst.Add<AudioSource>(sound);
        burst.Add<DisableGameObject>(seconds);
        burst.Add<DestroyGameObject>(seconds);
        burst.Add<Particles>(Sparks(palette::sun.mid));
        // Only the three flashes follow scale; the sparks, the caption and the duration stay the
        // same. At 0.5 the glow ends at 3.5, the ring at 2 and the bang at 0.5.
        AddFlash(burst, "ui/glow", palette::cream.mid, Vec2{7 * scale}, 0.4f);
        AddFlash(burst, "ui/ring", palette::white, Vec2{4 * scale}, 0.35f);
        AddFlash(burst, Prop("bang"), palette::white, Vec2{scale}, 0.45f);
        Object& text = AddText(burst, "Penalty", caption, {}, TonedText(palette::coral, 80)).object();
        MoveTo(text, Units(Vec2{0, 90}), seconds);
        // Waits 0.9 s and fades for 0.4, so the caption vanishes just as its rise ends and the
        // object is removed at 1.3 s.
        FadeTo(text, 0, 0.4f).After(seconds - 0.4f);
    };
}

}  // namespace fruit
