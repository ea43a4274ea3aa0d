// The scene "HeroGame" as a whole, with its sounds and its tutorial.
#include "engine/animation/motions.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/render/text.h"
#include "engine/render/visual.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/army/battle/all_game.h"
#include "games/army/battle/hero_cam.h"
#include "games/army/data/hero_save_game.h"
#include "games/army/hero_sound.h"
#include "games/army/hud/texts.h"
#include "games/army/hud/tutorial.h"
#include "games/army/scenes/parts.h"
#include "games/army/scenes/scenes.h"
#include "games/army/screens/state_play_game.h"
#include "services/messages/floating_text.h"
#include "services/shared/back_to_hub.h"

namespace army {

using engine::AddCamera;
using engine::AddCanvas;
using engine::AddIcon;
using engine::AddIconButton;
using engine::AddSprite;
using engine::AddText;
using engine::Bob;
using engine::Button;
using engine::Canvas;
using engine::Image;
using engine::Object;
using engine::Placement;
using engine::Ref;
using engine::Screen;
using engine::Text;
using engine::WhiteText;
using services::BackToHub;
using services::FloatingText;
namespace palette = engine::palette;

namespace {

// Comes last in BuildHeroScene, because the click sound is hooked to the buttons found below the
// scene at this moment. A button added later would make no click.
void AddSounds(const Stage& stage) {
    HeroSound& sound = stage.Add<HeroSound>("HeroSound");
    sound.SoundBG = {"army/battle"};
    sound.SoundFXSingle = {"army/place-fire", "army/place-poison", "army/place-wind", "army/place-ice", "army/worker",
                           "ui/click",        "army/reward",       "army/failure",    "army/won",       "army/lost"};
    sound.SoundFXMulty = {"army/fire", "army/poison",  "army/wind", "army/ice",
                          "army/orb",  "army/collect", "army/dying"};
    for (Button* button : stage.scene.GetAllBelow<Button>())
        button->pressed.Add(sound, [] { HeroSound::Play(Fx::click); });
}

// The text hangs from the camera, and its plate from the text, one order lower so that the words
// stay readable on it. TextDialog registers itself as the instance when it is constructed, so
// callers can reach it although it starts hidden.
void AddHint(const Stage& stage) {
    Text& text = AddText(stage.camera.object(), "TextDialog", "", {}, WhiteText(36));
    text.order = order::texts + 2;
    TextDialog& hint = text.object().Add<TextDialog>();
    hint.plate = AddSprite(text.object(), "Plate", "ui/panel-dark");
    hint.plate->order = order::texts + 1;
    hint.Hide();
}

void AddCover(const Stage& stage, Tutorial& tutorial) {
    Object& cover = stage.AddOverlay("TutorialCover", order::cover);
    // Stays off during startLevel, which has no lesson. Tutorial::Pass turns it on when it moves
    // to the next step.
    cover.SetActive(false);
    // Spotlight reads the plane and order of this canvas to lift a control one order above it.
    tutorial.cover = cover.Get<Canvas>();
    // The pause panel, which has the way out, is not to be had yet. This one lies under the shade with all that the
    // lesson does not point at, and still takes a tap.
    AddIconButton(cover, "BackMM", {-590, 230}, "icons/home", {tutorial, BackToHub});
    AddSprite(cover, "Shade", Image::White(), {}, Screen::landscapeSize).color = palette::ink.WithAlpha(0.45f);

    Object& hand = AddCanvas(cover, "Tay", order::hand);
    // Tutorial::OnLateFrame puts the hand at its target's world position, hence the world plane.
    hand.Get<Canvas>()->plane = Placement::Plane::world;
    // The icon lies 66 below the hand's origin, which is the point that touches the target.
    // Turning the hand by 180 degrees therefore swings the icon above the target. The bobbing
    // moves this child, so it does not disturb the position set on the hand itself.
    Bob(AddIcon(hand, "Hand", "icons/hand", {8, -66}, 104).object(), {0, 9}, 0.7f);
    tutorial.Tay = hand;
}

// Finds its controls by name, so it must run after AddHud and AddPanels, and a renamed button or
// panel has to be renamed here too.
void AddTutorial(const Stage& stage) {
    Tutorial& tutorial = stage.Add<Tutorial>("Tutorial");
    AddCover(stage, tutorial);
    const Ref<Object> hud = stage.camera.object().Find("Hud");
    const Ref<Object> panel = stage.camera.object().Find("Panels/StateUpdateSkill/Panel");
    // The element's number serves as the child index, so the tabs must stand in the order of the
    // elements.
    const auto tab = [&panel](Element element) -> Ref<Object> { return panel->Find("Tabs")->Child(element); };

    using enum Tutorial::Step;
    using enum FloatingText::Colors;
    constexpr float high = highHint, low = lowHint;
    // Pass reads the next lesson with at(), which throws if there is none, so each step from
    // buyWorker to closeUpgrades needs an entry. The tab lessons run one behind their target: at
    // poisonTab the hand points at the poison tab while the hint speaks of fire, whose tab is
    // lifted as the topic.
    tutorial.lessons = {
        {buyWorker, {"Click here to buy Worker to get Coin! ", COLORGREEN_YE, high, hud->Find("IconBuyDan")}},
        {pickUnit, {"Click here to buy Army to defense your castle! ", COLORGREEN_YE, high, hud->Find("IconLinh/0")}},
        {dropUnit,
         {"Click here to put Army to defense your castle! ", COLORGREEN_YE, high, stage.scene.AddChild("DropSpot")}},
        {openUpgrades, {"Click here to Update Army to stronger! ", COLORGREEN_YE, high, hud->Find("IconUpdateSkill")}},
        {fireTab, {"Information Army!", COLORGREEN_YE, low, tab(fire)}},
        {poisonTab, {"Army Fire! Very Strong Damge", COLOR_RED_YE, low, tab(poison), tab(fire)}},
        {windTab, {"Army Poison! Very Strong Kill Boss", COLORGREEN_YE, low, tab(wind), tab(poison)}},
        {iceTab, {"Army Wind! Very Strong Kill Multi Enemy", COLORGREY_YE, low, tab(ice), tab(wind)}},
        {closeUpgrades,
         {"Army Ice! Increase Armor and Slow Enemy", COLORBLUE_CYAN, low, panel->Find("IconCloseUpdateSkill"),
          tab(ice)}},
    };
}

}  // namespace

void BuildHeroScene(Object& scene) {
    scene.AddChild("MyEvent").Add<MyEvent>();
    // A braced list is evaluated from left to right, so the camera, MainGame and HeroGame are
    // created in this order, after the event hub that MainGame subscribes to.
    const Stage stage{scene, AddCamera(scene, pixelsPerUnit), scene.AddChild("MainGame").Add<MainGame>(),
                      scene.AddChild("HeroGame").Add<HeroGame>()};
    stage.camera.object().Add<HeroCam>();
    stage.Add<AllGame>("AllGame");
    stage.Add<HeroSaveGame>("HeroSaveGame");
    stage.Add<StatePlayGame>("StatePlayGame");

    AddField(stage);
    // The placing unit is made first, as the argument, because the HUD stores its cost label in
    // it. The energy icon that comes back is needed by the pools.
    Object& energyIcon = AddHud(stage, AddPlayerTemp(stage));
    AddPools(stage, energyIcon);
    AddLogos(stage);
    AddLevelSelect(stage);
    AddPanels(stage);
    AddHint(stage);
    AddTutorial(stage);
    AddSounds(stage);
}

}  // namespace army
