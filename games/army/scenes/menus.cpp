// The screens before a battle: the logo, the loading screen and the level select.
#include "engine/animation/motions.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "engine/ui/widget.h"
#include "games/army/data/costumes.h"
#include "games/army/scenes/parts.h"
#include "games/army/screens/hero_fb_share.h"
#include "games/army/screens/state_logo.h"
#include "games/army/screens/state_select_level.h"
#include "services/shared/back_to_hub.h"

namespace army {

using engine::Action;
using engine::AddBar;
using engine::AddButton;
using engine::AddDimmer;
using engine::AddIcon;
using engine::AddIconButton;
using engine::AddPanel;
using engine::AddSprite;
using engine::AddText;
using engine::AddTouchArea;
using engine::Bob;
using engine::Breathe;
using engine::Button;
using engine::ButtonLook;
using engine::CanvasGroup;
using engine::Image;
using engine::InkText;
using engine::Input;
using engine::Object;
using engine::PopIn;
using engine::Screen;
using engine::Spin;
using engine::Sprite;
using engine::Sway;
using engine::TonedText;
using engine::UnitVector;
using engine::Vec2;
using engine::WhiteText;
using engine::Widget;
using services::BackToHub;
namespace palette = engine::palette;

namespace {

/// A screen that hides the field, and is shown in that state.
Object& AddScreen(const Stage& stage, std::string name, GameState state, int order, Image map) {
    Object& screen = stage.AddOverlay(std::move(name), order);
    // The logo alone starts visible, in line with the state that MainGame raises on its start.
    screen.SetActive(state == STATE_LOGO);
    // This entry is what lets MainGame::ChangeState show and hide the screen. Without it the
    // screen would stay as it was set above.
    stage.main.screens.emplace_back(state, screen);
    AddSprite(screen, "Backdrop", std::move(map), {-108, 0});  // with the castle's ground out of sight
    screen.Add<Widget>(Screen::landscapeSize);
    return screen;
}

void AddTitle(Object& screen, Vec2 position, float size) {
    Breathe(AddText(screen, "Title", "Elemental Army", position, TonedText(palette::sun, size)).object(), 0.015f, 2);
}

// The scale is set on the common parent, so shade and portrait keep their proportions. The
// portrait alone bobs, and the shade stays where it is.
void AddHero(Object& screen, Element element, Vec2 position, float scale) {
    Object& spot = screen.AddChild("Hero", position);
    spot.SetLocalScale(scale);
    AddSprite(spot, "Shade", "army/props/shade", {0, -34});
    Bob(AddSprite(spot, "Portrait", HeroPortrait(element), {0, 3}).object(), {0, 3}, 0.9f);
}

void AddLogo(const Stage& stage) {
    Object& logo = AddScreen(stage, "Logo", STATE_LOGO, order::logos, "Sprite/Map/Map3");
    AddDimmer(logo);
    Sprite& rays = AddSprite(logo, "Rays", "ui/rays", {0, 30}, {860, 860});
    rays.color = palette::sun.light.WithAlpha(0.5f);
    Spin(rays.object(), -20);
    PopIn(AddSprite(logo, "Crest", "army/props/crest", {0, 40}).object());
    for (const Element element : elements) {
        // Spreads the badges on an arc of radius 225 around a point 20 above the middle. Elements
        // 0 to 3 come to 165, 115, 65 and 15 degrees, which is even on both sides of the vertical.
        const Vec2 at = Vec2{0, 20} + 225.0f * UnitVector(165 - 50 * static_cast<float>(element));
        Bob(AddIcon(logo, "Badge", ElementBadge(element), at, 76).object(), {0, 6}, 1.4f);
    }
    AddTitle(logo, {0, -180}, 96);
    // The component is added to the stage and not to the logo screen, which is switched off when
    // the state changes.
    stage.Add<StateLogo>("StateLogo");
}

void AddLoading(const Stage& stage) {
    Object& loading = AddScreen(stage, "LoadingLogo", STATE_LOADINGLOGO, order::logos, "Sprite/Map/Map2");
    AddTitle(loading, {0, 200}, 96);
    // Elements 0 to 3 stand at x -330, -110, 110 and 330, centred on the screen.
    for (const Element element : elements)
        AddHero(loading, element, {220 * static_cast<float>(element) - 330, -40}, 1.8f);
    AddText(loading, "Tip", "Fire beats Poison, Poison beats Wind, Wind beats Ice, Ice beats Fire", {0, -190},
            WhiteText(28));
    // The component is given the bar it has to fill, so the bar is built in the same statement.
    stage.Add<StateLoadingLogo>("StateLoadingLogo").bar = AddBar(loading, "Progress", {0, -270}, 680, palette::sun);
}

// Builds one page of 15 places. They are made once and handed to the select component, which gets
// a place's index on a tap and holds the parts it needs to redraw it.
void AddLevelIcons(Object& screen, StateSelectLevel& select) {
    constexpr int columns = 5, rows = 3;
    Object& list = screen.AddChild("ListIcon");
    for (int i = 0; i < columns * rows; ++i) {
        // The division comes before the multiplication and drops the remainder, which gives the
        // row. Place 7 is in column 2 and row 1, so it lies at x 0 and y -12.
        const Vec2 position{(i % columns - 2) * 170, 116 - i / columns * 128};
        Button& button = AddButton(list, std::to_string(i), position, {.size = {150, 106}},
                                   {select, [&select, i] { select.Choose(i); }});
        Object& face = button.face->object();
        // The boss has a holder of its own, so that the scale and the CanvasGroup apply to the
        // whole puppet at once.
        Object& boss = face.AddChild("Boss", {26, -40});
        boss.SetLocalScale(0.72f);
        Sprite& lock = AddSprite(face, "Lock", "army/props/lock", {-42, -40});
        lock.object().SetLocalScale(0.62f);
        // Pushed in the order of the loop, so icons[i] is the place whose button calls Choose(i).
        // The number is still empty here.
        select.icons.push_back({button, AddText(face, "Number", "", {-42, 24}, WhiteText(38)), Puppet::AddTo(boss),
                                boss.Add<CanvasGroup>(), lock});
    }
}

// Label and badge are stored in the share component, so that it can change them after the button
// is built.
void AddLikeButton(const Stage& stage, Object& screen) {
    HeroFBShare& share = stage.Add<HeroFBShare>("HeroFBShare");
    const ButtonLook look{
        .tone = palette::sky, .size = {344, 60}, .label = "Like FanPage", .icon = "icons/like", .textSize = 26};
    Button& button = AddButton(screen, "FBShare", {436, 320}, look, {share, &HeroFBShare::Like});
    share.label = button.label;
    share.badge = AddIcon(button.face->object(), "Badge", "army/props/diamond", {172, 16}, 38).object();
    Sway(*share.badge, 10, 1);
}

}  // namespace

void AddLogos(const Stage& stage) {
    AddLogo(stage);
    AddLoading(stage);
    // No screen is registered here for the main menu, just the component that handles the state.
    stage.Add<StateMainMenu>("StateMainMenu");
}

// The component is created before the screen, because the buttons on it capture a reference to it.
void AddLevelSelect(const Stage& stage) {
    StateSelectLevel& select = stage.Add<StateSelectLevel>("StateSelectLevel");
    Object& screen = AddScreen(stage, "SelectLevel", STATE_SELECTLEVEL, order::select, "Sprite/Map/Map2");
    AddPanel(screen, "Board", {0, -34}, {920, 530});
    // Asks for the state that is already on. MainGame::ChangeState does not compare it with the
    // old one, so InitState is raised again and the screen can set itself up anew.
    const Action redraw{select, [] { MyEvent::OnChangeState(STATE_SELECTLEVEL); }};
    Object& ribbon = AddTouchArea(screen, "Play", {0, 224}, {460, 76}, redraw).object();
    ribbon.Add<Sprite>("ui/ribbon", Vec2{460, 76});
    AddText(ribbon, "Title", "Select Level", {0, 7}, WhiteText(34));
    AddLevelIcons(screen, select);
    select.pageLabel = AddText(screen, "Page", "", {0, -240}, InkText(30));

    // The step, -1 or 1, decides the side, the direction of turning and the way the arrow points.
    // It is captured by value in the button's action, which outlives this call.
    const auto addArrow = [&](const char* name, int step, const char* key) -> Object& {
        const ButtonLook look{.tone = palette::sun, .size = {84, 84}, .icon = "icons/arrow", .round = true};
        Button& arrow =
            AddButton(screen, name, {530 * step, -12}, look, {select, [&select, step] { select.TurnPage(step); }});
        // A step of -1 mirrors the art, so one image serves both arrows.
        arrow.icon->object().SetLocalScale(Vec2{step, 1});
        arrow.keys = {key};
        return arrow.object();
    };
    // Both arrows are kept by the component, so that it can reach them when the page changes.
    select.PrePage = addArrow("L", -1, "Left");
    select.NextPage = addArrow("R", 1, "Right");

    AddHero(screen, fire, {-550, -230}, 1.3f);
    AddHero(screen, ice, {546, -230}, 1.3f);
    // The back key leaves for the hub from here, while in the battle's top row it is bound to the
    // pause button.
    AddIconButton(screen, "BackMM", {-590, 320}, "icons/home", {select, BackToHub}).keys = {Input::backKey};
    AddLikeButton(stage, screen);
}

}  // namespace army
