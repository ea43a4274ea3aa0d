// The camera, the background, the fader and the blade.
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/flight.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/fruit/effects/camera_effects.h"
#include "games/fruit/home/backgrounds.h"
#include "games/fruit/navigation/screen_fader_singleton.h"
#include "games/fruit/scenes/parts.h"
#include "games/fruit/slicing/zqb_touch_slicer.h"
#include "services/scenes/scenes.h"
#include "services/shared/lantern.h"

namespace fruit {

using engine::AddCamera;
using engine::AddIcon;
using engine::AddSprite;
using engine::AddTouchArea;
using engine::Blend;
using engine::Canvas;
using engine::CanvasGroup;
using engine::Image;
using engine::MoveTo;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::Screen;
using engine::Sprite;
using engine::Vec2;
using engine::Volume;
using services::AddLantern;
using services::dialogOrder;
namespace ease = engine::ease;
namespace palette = engine::palette;

namespace {

// Above the dialogs, so that a fade covers one that is still open.
constexpr int faderOrder = dialogOrder + 10;
constexpr float overscan = 1.08f;  // so that a shaking camera does not see past the background

// Fills an empty object with the whole fader. AddStage passes this function on as a template, so
// nothing in it is built by that assignment. The canvas must bear the name that
// FaderReferenceSetup declares.
void BuildFader(Object& canvas) {
    canvas.name = FaderReferenceSetup::canvasName;
    canvas.Add<Canvas>().order = faderOrder;

    // A button, because the blade's rays cut nothing while one is selected.
    Object& picture = AddTouchArea(canvas, "FadeImage", {}, Screen::landscapeSize).object();
    // The night, the glow and the fruit are all below this group, so one alpha fades them
    // together.
    picture.Add<CanvasGroup>();
    picture.Add<FaderReferenceSetup>();
    AddSprite(picture, "Night", Image::White(), {}, Screen::landscapeSize).color = palette::ink;
    AddSprite(picture, "Glow", "ui/glow", {}, {1100, 700}).color = palette::plum.dark;
    float x = -110;
    for (const FruitKind& kind : {melon, mango, dragon}) {
        Object& fruit = AddIcon(picture, "Juggled", FruitImage(kind), {x, -16}, 84).object();
        // The fruit stand at -110, 0 and 110, and x / 1000 turns that into delays 0.11 apart, so
        // they bob one after another instead of in step. Real time keeps them moving when the
        // game's own clock is slowed or stopped.
        MoveTo(fruit, {x, 30}, 0.3f).Swinging().Eased(ease::Out).After(x / 1000).InRealTime();
        x += 110;
    }
}

// The shake and the colour fringe must both sit on the main camera: DestroyBombOrPowerUp::Explode
// fetches them from there and uses them without a check.
void AddShakingCamera(Object& scene) {
    Object& camera = AddCamera(scene, pixelsPerUnit).object();
    camera.tag = Tags::cameraTag;
    camera.SetDepth(depth::camera);
    camera.Add<SimpleCameraShake>().shakeMagnitude = 0.8f;
    ChromaticAberration& fringe = camera.Add<ChromaticAberration>();
    fringe.maxTime = 11;
    fringe.speedMulti = 36;
}

ParticleStyle Fireflies() {
    return {.image = "ui/glow",
            .colors = {palette::sun.light, palette::leaf.light},
            .rate = 3,
            .area = {1280, 360},
            .speed = {6, 22},
            .life = {3, 5},
            .size = {12, 24},
            .fadeIn = 0.4f,
            .blend = Blend::additive};
}

void AddBackground(Object& scene) {
    Object& background = AddTagged(scene, "Background", Tags::DojoChnager);
    background.SetDepth(depth::background);
    // The overscan leaves 4% to spare on each side. The sprite gets a size but no image here; the
    // candidates go to SelectDojoBackground on the same object.
    background.Add<Sprite>().size = Units(Screen::landscapeSize) * overscan;
    background.Add<SelectDojoBackground>().bgToUse = Image::AllOf("fruit/backgrounds");

    Object& decor = scene.AddChild("Decor");
    decor.SetDepth(depth::decor);
    Object& lanterns = decor.AddChild("Lanterns");
    // Scaling the parent lets the lanterns below it be placed in design pixels, without converting
    // each position.
    lanterns.SetLocalScale(Units(1.0f));
    // Clear of the score, the clock and the combos beside them.
    AddLantern(lanterns, {-170, 364}, 0.7f);
    AddLantern(lanterns, {160, 364}, 0.58f, "dusk/lantern-gold");
    // Centred at -170 and 360 high, the swarm fills the band from -350 to 10, the lower half of
    // the screen. Prewarming by 4, the middle of the 3 to 5 lifetime, means the air is not empty
    // when the scene opens.
    decor.AddChild("Fireflies", Units(Vec2{0, -170})).Add<Particles>(Fireflies()).Prewarm(4);
}

}  // namespace

void AddStage(Object& scene) {
    AddShakingCamera(scene);
    AddBackground(scene);
    Object& starter = scene.AddChild("Starter");
    // The fader is handed over as a recipe, not as an object in this scene.
    starter.Add<FaderCaller>().screenFaderPrefab = BuildFader;
    starter.Add<LogoFruit>();
}

// Makes a blade that cuts but leaves no trail; AddBlade adds the trail for a round. The collider
// is a trigger, so it notices what it touches without pushing it aside.
Object& AddSlicer(Object& scene) {
    Object& blade = AddTagged(scene, "Slicer", Tags::playerTag);
    blade.AddChild("SliceCollider").Add<Volume>(Units(6.0f)).trigger = true;
    ZQBTouchSlicer& slicer = blade.Add<ZQBTouchSlicer>();
    slicer.swordSlashSounds = {"fruit/swish1", "fruit/swish2", "fruit/swish3"};
    return blade;
}

}  // namespace fruit
