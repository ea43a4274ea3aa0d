// The splash scene, and the home scene with a fruit to cut for each mode.
#include <fmt/core.h>

#include "engine/animation/ease.h"
#include "engine/animation/motions.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/flight.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/trail.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/fruit/home/backgrounds.h"
#include "games/fruit/home/homemanager.h"
#include "games/fruit/scenes/parts.h"
#include "games/fruit/scenes/scenes.h"
#include "games/fruit/slicing/destroy_fruit.h"
#include "games/fruit/slicing/trails.h"
#include "games/fruit/slicing/zqb_touch_slicer.h"
#include "games/fruit/utility/movers.h"

namespace fruit {

using engine::AddButton;
using engine::AddCanvas;
using engine::AddIconButton;
using engine::AddPlate;
using engine::AddSprite;
using engine::AddText;
using engine::AddWorldCanvas;
using engine::AudioSource;
using engine::Bob;
using engine::Breathe;
using engine::ButtonLook;
using engine::Camera;
using engine::Image;
using engine::MoveTo;
using engine::Object;
using engine::Ref;
using engine::Spin;
using engine::Sprite;
using engine::Sway;
using engine::Tone;
using engine::TonedText;
using engine::Trail;
using engine::Vec2;
using engine::Volume;
using engine::WhiteText;
namespace ease = engine::ease;
namespace palette = engine::palette;

namespace {

// One row per mode. AddStall turns it into a sign on the signs canvas and a fruit in the scene
// itself, and hands `scene` to that fruit's DestroyFruit.
struct Stall {
    const char* name;
    const char* motto;
    FruitScene scene;
    FruitKind fruit;
    Tone tone;
    // Design pixels from the middle. The sign takes it as it is and the fruit through Units, so
    // -340 puts the fruit at -42.5 units.
    float x;
};

// The seconds in the mottos are plain text, so a change to arcadeSeconds or relaxSeconds does not
// reach them. With 340 pixels from stall to stall and signs 264 wide, 76 pixels stay free between
// two signs.
constexpr Stall stalls[] = {
    {"Classic", "Three misses", FruitScene::classic, melon, palette::leaf, -340},
    {"Arcade", "60 wild seconds", FruitScene::arcade, dragon, palette::coral, 0},
    {"Relax", "90 calm seconds", FruitScene::relax, mango, palette::sun, 340},
};

// Places its parts relative to `position` and gives back their holder, so that a caller can move
// the whole logo, as the splash scene does.
Object& AddLogo(Object& canvas, Vec2 position) {
    Object& logo = canvas.AddChild("Logo", position);
    AddSprite(logo, "Shadow", "ui/glow", {}, {900, 300}).color = palette::ink.WithAlpha(0.6f);
    AddSprite(logo, "Slash", Prop("slash"), {0, -54}, {720, 20}).object().SetRotation(2);
    // The name is split into two texts so that each word has its own tone. Their x offsets are set
    // by hand for these words at size 84, so new wording or another size needs new offsets.
    AddText(logo, "Title", "Orchard", {-124, 0}, TonedText(palette::sun, 84));
    AddText(logo, "Title", "Swish", {178, 0}, TonedText(palette::leaf, 84));
    Sway(logo, 1.2f, 5);
    return logo;
}

// The sign and the fruit have different parents and different units. What keeps them in line is
// that both take their x from the same stall.
void AddStall(Object& scene, Object& signs, const Stall& stall) {
    constexpr float fruitScale = 1.25f;
    Object& stand = signs.AddChild("Stall", {stall.x, -84});
    // The stand is at y -84, so 84 brings the centre of the rays back to y 0 on the canvas, close
    // to the fruit at 8.
    Sprite& rays = AddSprite(stand, "Rays", "ui/rays", {0, 84}, Vec2{380});
    rays.color = stall.tone.light.WithAlpha(0.6f);
    Spin(rays.object(), 24);
    AddSprite(stand, "Basket", Prop("basket"));
    Object& plate = AddPlate(stand, "Sign", {0, -100}, {264, 92});
    AddText(plate, "Mode", stall.name, {0, 16}, TonedText(stall.tone, 42));
    AddText(plate, "Motto", stall.motto, {0, -24}, WhiteText(22));

    Object& fruit = scene.AddChild(stall.name, Units(Vec2{stall.x, 8}));
    // Has to come before the lines below: they fetch the Volume and the DestroyFruit that it puts
    // on the fruit, and use them without a null check.
    BuildFruit(fruit, stall.fruit);
    fruit.SetLocalScale(fruitScale);
    // The radius gets the picture's factor by hand, so that a radius of 8 becomes 10 and the part
    // that can be cut grows with what is seen.
    fruit.Get<Volume>()->radius *= fruitScale;
    fruit.Add<AudioSource>("fruit/choose");
    DestroyFruit& cut = *fruit.Get<DestroyFruit>();
    cut.inGameScene = false;
    cut.sceneToLoadIfNot = stall.scene;
    // The fruit hangs in the world and not on a canvas, so the 8 pixels of its bobbing are turned
    // into 1 unit.
    Bob(fruit, Units(Vec2{0, 8}), 2);
    Sway(fruit, 9, 3.1f);
}

void AddHomeBlade(Object& scene) {
    AddSlicer(scene).Get<ZQBTouchSlicer>()->useColliderAndRaycast = false;
    Object& trail = scene.AddChild("Trail");
    trail.Add<Trail>().order = 1;
    // The manager is made once, in the loop's init statement, and each tone then adds one entry to
    // it. The entries share the core and the width of bladeStyle and differ in the middle colour
    // alone.
    for (cutmanager& manager = trail.Add<cutmanager>();
         const Tone& tone : {palette::sky, palette::sun, palette::coral, palette::leaf}) {
        manager.trailMaterials.push_back({bladeStyle.core, tone.light, bladeStyle.width});
    }
}

// The buttons are children of the object that carries the homemanager, and each calls a method of
// it.
void AddHomeButtons(Object& canvas) {
    Object& holder = canvas.AddChild("HomeManager");
    holder.Add<AudioSource>(clickSound);
    homemanager& home = holder.Add<homemanager>();
    // These four names must be set before the buttons are made, because the music and sound
    // buttons take onMusic and onSound as their first icons.
    home.onMusic = "icons/music-on";
    home.offMusic = "icons/music-off";
    home.onSound = "icons/sound-on";
    home.offSound = "icons/sound-off";

    // Binds a homemanager method to a new icon button. It gives a Ref, which the music and sound
    // buttons store in `home` and the others drop. The captures are by reference, which is enough
    // as it is called only within this function.
    const auto add = [&](const char* name, Vec2 position, Image icon, void (homemanager::*press)(), const Tone& tone) {
        return Ref(AddIconButton(holder, name, position, std::move(icon), {home, press}, tone));
    };
    // The screen is 1280 by 720 design pixels, so x 586 is 54 from the side and y -306 is 54 from
    // the bottom. Neighbours in a row are 80 apart.
    add("BackMM", {-586, 314}, "icons/home", &homemanager::BackMM, palette::plum);
    home.musicButton = add("musicbtn", {506, 314}, home.onMusic, &homemanager::musicbtn, palette::plum);
    home.soundButton = add("soundBtn", {586, 314}, home.onSound, &homemanager::soundBtn, palette::plum);
    add("rateUs", {-586, -306}, "icons/star", &homemanager::rateUs, palette::sky);
    add("shareApp", {-506, -306}, "icons/share", &homemanager::shareApp, palette::sky);
    add("onShowLeaderBoardClick", {426, -306}, "icons/trophy", &homemanager::onShowLeaderBoardClick, palette::slate);
    add("onShowAchivmentClick", {506, -306}, "icons/gift", &homemanager::onShowAchivmentClick, palette::slate);
    add("aboutus", {586, -306}, "icons/question", &homemanager::aboutus, palette::slate);
}

// Both arrows work the one selector on the plate, so it has to be added before them.
void AddBackgroundChooser(Object& canvas) {
    Object& plate = AddPlate(canvas, "BackgroundChooser", {0, -308}, {260, 52});
    plate.Add<AudioSource>(clickSound);
    UIDojoSelector& selector = plate.Add<UIDojoSelector>();
    AddText(plate, "Caption", "Scenery", {}, WhiteText(26));
    const auto arrow = [](Image icon) { return ButtonLook{.size = Vec2{60}, .icon = std::move(icon), .round = true}; };
    // Both arrows use the same picture. Here the icon's own object is mirrored, and not the
    // button, by a scale of -1 in x.
    AddButton(plate, "RunChangePrevious", {-120, 3}, arrow("icons/arrow"),
              {selector, &UIDojoSelector::RunChangePrevious})
        .icon->object()
        .SetLocalScale({-1, 1});
    AddButton(plate, "RunChangeNext", {120, 3}, arrow("icons/arrow"), {selector, &UIDojoSelector::RunChangeNext});
}

}  // namespace

void BuildSplashScene(Object& scene) {
    AddStage(scene);
    Object& canvas = AddCanvas(scene);
    Spin(AddSprite(canvas, "Rays", "ui/rays", {0, 90}, Vec2{760}).object(), 20);
    // Both halves start at {0, 100} as one whole melon. The top one moves by {-22, 56} to {-22,
    // 156}, the bottom one by the opposite to {22, 44}. That path leans about 21 degrees from the
    // vertical, so they part almost squarely to a cut turned by 20.
    for (const float side : {1.0f, -1.0f}) {
        const Vec2 apart = Vec2{-22, 56} * side;
        Object& half = AddSprite(canvas, "Half", FruitImage(melon, side > 0 ? "-top" : "-bottom"), {0, 100}).object();
        half.SetLocalScale(1.5f);
        half.SetRotation(20);
        MoveTo(half, Vec2{0, 100} + apart, 0.4f).Eased(ease::OutBack).After(0.7f);  // as the fader clears
    }
    // Turned by the same 20 as the halves, so that it lies along their cut. Change the two
    // together.
    AddSprite(canvas, "Slash", Prop("slash"), {0, 100}, {480, 22}).object().SetRotation(20);

    Object& logo = AddLogo(canvas, {0, -130});
    logo.Add<AudioSource>("fruit/splash");
    AnimationCurveMover& mover = logo.Add<AnimationCurveMover>();
    // Far enough to start out of sight: the logo's widest part, the 900 pixel shadow, then ends at
    // -1100 + 450 = -650, just past the screen's left edge at -640.
    mover.slideFromDistance = {-1100, 0};
    mover.moveDelayTime = 0.3f;
    mover.moveSpeed = 1.6f;  // in before the fader has cleared the screen
    mover.destroyAfterMove = true;
}

void BuildHomeScene(Object& scene) {
    AddStage(scene);
    // The holder for a round's result is dropped here, since no round is played in this scene.
    AddSoundAndMenu(scene, "fruit/home");
    AddHomeBlade(scene);

    // AddStage has to run first: it makes the camera that is looked up here and used without a
    // null check.
    Object& signs = AddWorldCanvas(scene, "Signs", *scene.GetBelow<Camera>());
    // Larger depths are farther from the camera at -80, so the signs lie just behind the fruit at
    // 0.
    signs.SetDepth(1);
    for (const Stall& stall : stalls) AddStall(scene, signs, stall);
    AddLogo(signs, {0, 226});
    Breathe(AddText(signs, "Prompt", "Swipe through a fruit to play", {0, 134}, WhiteText(28)).object(), 0.03f, 1.6f);

    Object& canvas = AddCanvas(scene);
    AddHomeButtons(canvas);
    AddBackgroundChooser(canvas);
}

}  // namespace fruit
