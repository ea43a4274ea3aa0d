// How the three power-ups dress the screen.
#include <fmt/core.h>

#include "engine/animation/motions.h"
#include "engine/audio/audio.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/fruit/effects/freeze_effect.h"
#include "games/fruit/effects/frenzy_effect.h"
#include "games/fruit/effects/two_times_score_effect.h"
#include "games/fruit/scenes/parts.h"

namespace fruit {

using engine::AddCanvas;
using engine::AddIcon;
using engine::AddPlate;
using engine::AddSprite;
using engine::AddText;
using engine::AddWorldCanvas;
using engine::AudioSource;
using engine::Breathe;
using engine::Camera;
using engine::Color;
using engine::Image;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::Screen;
using engine::Spin;
using engine::Sprite;
using engine::Tone;
using engine::TonedText;
using engine::UnitVector;
using engine::Vec2;
namespace palette = engine::palette;

namespace {

// Order of the canvas that carries the frost and the double-score sign.
constexpr int underTheHud = -1;

// The caption comes back faded out, and the freeze and frenzy effects each keep theirs in a list
// of screen sprites. The callers pass y of -236 and 212, which are 448 apart while the glow is 220
// high, so both captions can be up at once without touching.
Object& AddCaption(Object& canvas, std::string text, float y, const Tone& tone) {
    Object& caption = AddFadedOut(canvas, "Caption", {0, y});
    AddSprite(caption, "Glow", "ui/glow", {}, {820, 220}).color = tone.mid.WithAlpha(0.7f);
    AddText(caption, "Text", std::move(text), {}, TonedText(tone, 84));
    Breathe(caption, 0.04f, 0.6f);
    return caption;
}

/// Something that fills the air behind the fruit, once it is activated.
Object& AddWeather(Object& parent, std::string name, ParticleStyle style) {
    Object& weather = parent.AddChild(std::move(name));
    // Area and fade-in are overwritten here whatever the caller's style holds, so setting them in
    // a style passed to this function has no effect.
    style.area = Screen::landscapeSize;
    style.fadeIn = 0.2f;
    weather.Add<Particles>(std::move(style));
    weather.SetDepth(depth::weather);
    weather.SetActive(false);
    return weather;
}

// The tag serves as the object's name too. The audio source goes on before the effect, so it is
// already there when the effect component is added. The caller gets the component back and fills
// in its fields.
template <class Effect>
Effect& AddEffect(Object& scene, const char* tag, std::string sound) {
    Object& object = AddTagged(scene, tag, tag);
    object.Add<AudioSource>(std::move(sound));
    return object.Add<Effect>();
}

void AddFreeze(Object& scene, Object& canvas, Object& behindTheFruit) {
    FreezeEffect& freeze = AddEffect<FreezeEffect>(scene, Tags::freezeEffectGameObjectTag, "fruit/freeze");
    Object& frost = AddFadedOut(canvas, "Frost");
    frost.Add<Sprite>(Prop("frost"));
    // The two sprites hang on different canvases: the caption on the world canvas behind the
    // fruit, the frost on the screen canvas.
    freeze.freezeScreenSprites = {AddCaption(behindTheFruit, "Cold snap!", -236, palette::sky), frost};
    freeze.snowParticleSystemGameObject = AddWeather(freeze.object(), "Snow",
                                                     {.image = Prop("flake"),
                                                      .rate = 70,
                                                      .direction = -100,
                                                      .spread = 30,
                                                      .speed = {120, 260},
                                                      .life = {0.8f, 1.4f},
                                                      .size = {14, 36},
                                                      .spin = {-120, 120}});
}

/// A turn round the colour wheel, slow enough not to flicker.
std::vector<Color> Rainbow() {
    // Each step turns 10 degrees. The last colour stands at 350, one step short of the first, so a
    // list played in a loop does not show the same colour twice at the seam.
    constexpr int steps = 36;
    std::vector<Color> colors;
    for (int i = 0; i < steps; ++i) {
        // The cosine swings each channel between 0.2 and 1.0, with the three set 120 degrees
        // apart. Step 0 gives red 1.0 and green and blue 0.4; step 12, at 120 degrees, gives blue
        // 1.0 and the others 0.4. The 360.0f keeps the division in floating point; in integers the
        // fractions would be lost for step counts that do not divide 360.
        const auto channel = [i](float phase) { return 0.6f + 0.4f * UnitVector(360.0f * i / steps + phase).x; };
        colors.push_back({channel(0), channel(120), channel(240), 0.3f});
    }
    return colors;
}

void AddFrenzy(Object& scene, Object& behindTheFruit) {
    FrenzyEffect& frenzy = AddEffect<FrenzyEffect>(scene, Tags::frenzyEffectGameObjectTag, "fruit/frenzy");
    frenzy.frenzyScreenSprites = {AddCaption(behindTheFruit, "Harvest rush!", 212, palette::coral)};
    frenzy.randomBgColorsForFrenzyMode = Rainbow();

    // The image is plain white, so the sprite shows exactly the colour the effect sets. At twice
    // the screen's size its edges stay out of view while a bomb shakes the camera.
    Sprite& tint = AddSprite(frenzy.object(), "Tint", Image::White(), {}, Units(Screen::landscapeSize) * 2.0f);
    // Starts from the effect's own resting colour, so the tint already matches before the effect
    // first changes it.
    tint.color = frenzy.startAndEndColor;
    tint.object().SetDepth(depth::tint);
    frenzy.changingColorSprite = tint;

    Object& confetti =
        AddWeather(frenzy.object(), "Confetti",
                   {.image = "ui/confetti",
                    .colors = {palette::sun.light, palette::coral.light, palette::leaf.light, palette::sky.light},
                    .rate = 60,
                    .life = {0.8f, 1.3f},
                    .spin = {-400, 400},
                    .endScale = 1,
                    .gravity = 200});
    // The rays are a child of the confetti, so they appear and vanish with it and the effect has
    // just one object to switch.
    Sprite& rays = AddSprite(confetti, "Rays", "ui/rays", {}, Units(Vec2{1700}));
    rays.color = palette::sun.light.WithAlpha(0.4f);
    Spin(rays.object(), 14);
    frenzy.frenzyParticleSystem = confetti;
}

// Unlike the captions and the weather, the sign is neither faded out nor switched off here. When
// it shows is up to the effect, which holds it as twoTimesScoreText.
void AddDoubleScore(Object& scene, Object& canvas) {
    auto& effect = AddEffect<TwoTimesScoreEffect>(scene, Tags::twoTimesScoreEffectGameObjectTag, "fruit/double");
    Object& sign = canvas.AddChild("DoubleScore", {0, 304});
    AddSprite(sign, "Glow", "ui/glow", {}, {640, 220}).color = palette::sun.mid.WithAlpha(0.8f);
    AddPlate(sign, "Plate", {}, {420, 68});
    // Centred at -150 and 104 wide, the icon reaches from -202 to -98, just inside the plate's
    // left edge at -210. The text is centred at 50 rather than 0 to make room for it.
    AddIcon(sign, "Banana", Prop("banana-double"), {-150, 0}, 104);
    AddText(sign, "Text", "Double juice!", {50, 0}, TonedText(palette::sun, 42));
    sign.AddChild("Glitter").Add<Particles>(ParticleStyle{
        .image = "ui/spark", .colors = {palette::sun.light}, .rate = 16, .area = {440, 80}, .speed = {10, 40}});
    Breathe(sign, 0.03f, 0.7f);
    effect.twoTimesScoreText = sign;
}

}  // namespace

// The scene must already have a camera, because the captions' canvas dereferences it. BuildRound
// therefore calls AddStage before this.
void AddPowerUpEffects(Object& scene) {
    Object& canvas = AddCanvas(scene, "Effects", underTheHud);
    // Captions lie behind what is thrown, which the player must still see to cut or to spare.
    Object& behindTheFruit = AddWorldCanvas(scene, "Captions", *scene.GetBelow<Camera>());
    behindTheFruit.SetDepth(depth::captions);
    AddFreeze(scene, canvas, behindTheFruit);
    AddFrenzy(scene, behindTheFruit);
    AddDoubleScore(scene, canvas);
}

}  // namespace fruit
