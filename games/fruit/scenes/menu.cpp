// The pause menu, and the sound sources that it works.
#include <fmt/core.h>

#include "engine/animation/ease.h"
#include "engine/animation/motions.h"
#include "engine/audio/audio.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/fruit/home/music_manager.h"
#include "games/fruit/round/settings_and_pause_menu.h"
#include "games/fruit/scenes/parts.h"
#include "services/scenes/scenes.h"

namespace fruit {

using engine::AddButton;
using engine::AddCanvas;
using engine::AddDimmer;
using engine::AddIcon;
using engine::AddPanel;
using engine::AddSlider;
using engine::AddSprite;
using engine::AddText;
using engine::AddTouchArea;
using engine::Align;
using engine::AudioSource;
using engine::Button;
using engine::Image;
using engine::InkText;
using engine::Object;
using engine::Screen;
using engine::Spin;
using engine::Sprite;
using engine::Vec2;
using engine::WhiteText;
using services::dialogOrder;
namespace ease = engine::ease;
namespace palette = engine::palette;

namespace {

using Menu = SettingsAndPauseMenu;

constexpr Vec2 panelSize{660, 500};
// The "Play on" button and the holder of a round's result both sit at about this height. They can
// share it because each hangs under a different label.
constexpr float headlineY = 112;

// Gives back the label and not its ribbon, so that whatever is added under it shows and hides with
// the title.
Object& AddLabel(Object& panel, std::string name, std::string title) {
    Object& label = panel.AddChild(std::move(name));
    // The centre is at 500 / 2 - 8 = 242, so the 76 pixel ribbon straddles the panel's top edge
    // and sticks out 30 above it.
    Object& ribbon = AddSprite(label, "Ribbon", "ui/ribbon", {0, panelSize.y / 2 - 8}, {460, 76}).object();
    AddText(ribbon, "Title", std::move(title), {0, 7}, WhiteText(36));
    return label;
}

// `tag` serves as the number's name and as its tag, by which other code can find it and replace
// the "0". The number is aligned right and the caption left, so a longer number grows towards the
// caption.
void AddFigure(Object& panel, const char* tag, std::string caption, Image icon, float x) {
    Object& field = AddSprite(panel, "Figure", "ui/field", {x, 0}, {280, 68}).object();
    AddIcon(field, "Icon", std::move(icon), {-104, 0}, 46);
    AddText(field, "Caption", std::move(caption), {-72, 0}, InkText(26, {}, Align::left));
    AddText(field, tag, "0", {120, 0}, InkText(36, {112, 48}, Align::right)).object().tag = tag;
}

void AddMusicSwitch(Object& panel, Menu& menu) {
    Object& row = panel.AddChild("Music", {-150, -82});
    AddIcon(row, "On", "icons/music-on", {-96, 0}, 46);
    menu.musicOnOffSlider = AddSlider(row, "MusicSlider", {}, 96, palette::slate);
    AddIcon(row, "Off", "icons/music-off", {96, 0}, 46);
    // One area covers the whole switch, so a tap on either icon works like one on the slider. The
    // icons reach 96 + 23 = 119 to each side, within the area's 125.
    AddTouchArea(row, "MuteAudio", {}, {250, 68}, {menu, &Menu::MuteAudio});
}

// Needs menu.pauselable to be set, as the "Play on" button becomes its child and so appears with
// the "Paused" title alone. The other three belong to the panel and stay in both states.
void AddButtons(Object& panel, Menu& menu) {
    const Vec2 size{280, 72};
    AddButton(panel, "FaderExitApplication", {150, -78}, {palette::sun, {280, 60}, "Rate us", "icons/star", 28},
              {menu, &Menu::FaderExitApplication});
    AddButton(panel, "FaderLoadMainMenu", {-150, -172}, {palette::plum, size, "Home", "icons/home"},
              {menu, &Menu::FaderLoadMainMenu});
    AddButton(panel, "FaderReloadLevel", {150, -172}, {palette::sky, size, "New round", "icons/replay"},
              {menu, &Menu::FaderReloadLevel});

    Button& resume =
        AddButton(*menu.pauselable, "CallPauseAndMenu", {0, headlineY + 6},
                  {palette::leaf, {380, 92}, "Play on", "icons/play", 40}, {menu, &Menu::CallPauseAndMenu});
    // A second handler next to CallPauseAndMenu, for the click sound.
    resume.clicked.Add(resume, [] { PlayIfSoundOn(clickSound); });
}

Menu& AddMenu(Object& scene) {
    Object& canvas = AddCanvas(scene, "Menu", dialogOrder);
    canvas.Add<AudioSource>(clickSound);
    Menu& menu = canvas.Add<Menu>();
    menu.useScreenSizeCalculations = true;
    menu.slideCurve = ease::OutBack;
    menu.moveSpeed = 2.4f;

    menu.tintedColorBG = AddDimmer(canvas);
    menu.tintedColorBG->SetActive(false);
    // A child of the dimmer, so the rays are hidden and shown with it.
    Sprite& rays = AddSprite(*menu.tintedColorBG, "MenuBGTint", "ui/rays", {}, Vec2{1300});
    rays.color = palette::plum.light.WithAlpha(0.3f);
    // Runs on real time, so that the rays keep turning while a pause holds the game's clock.
    Spin(rays.object(), 40).InRealTime();
    menu.MenuBGTint = rays.object();

    // The corner is half a screen left of and below the middle, and the panel starts a whole
    // screen farther out. At 1280 by 720 that is {-640, -360} and then {-1920, -1080} from the
    // middle, well out of sight.
    Object& corner = canvas.AddChild("BottomLeft", -Screen::landscapeSize / 2.0f);
    Object& panel = AddPanel(corner, "PauseMenu", -Screen::landscapeSize, panelSize);
    AddIcon(panel, "Garnish", FruitImage(melon, "-bottom"), {-306, 226}, 130).object().SetRotation(24);
    AddIcon(panel, "Garnish", FruitImage(dragon), {312, 232}, 124).object().SetRotation(-22);
    menu.pauseMenu = panel;
    menu.pauselable = AddLabel(panel, "PauseLabel", "Paused");
    menu.gameoverlable = AddLabel(panel, "GameOverLabel", "Round over");
    AddFigure(panel, Tags::playerMenuScoreText, "Best", "icons/trophy", -150);
    AddFigure(panel, Tags::playerMenuLevelText, "Level", "icons/star", 150);
    AddMusicSwitch(panel, menu);
    // Comes after the labels, since it uses menu.pauselable.
    AddButtons(panel, menu);
    return menu;
}

}  // namespace

// Makes the tagged effect and music objects, then the menu, and gives the menu the music source to
// work.
Object& AddSoundAndMenu(Object& scene, std::string tune) {
    AddTagged(scene, "GameSfx", Tags::GameSfxAudio).Add<AudioSource>();
    Object& music = AddTagged(scene, "GameMusic", Tags::GameMusicAudio);
    music.Add<MusicManager>();

    Menu& menu = AddMenu(scene);
    menu.MASource = music.Add<AudioSource>(std::move(tune));
    menu.MASource->loop = true;
    // Hangs under the "Round over" label, so what a caller puts into it is seen with that title
    // and not with "Paused".
    return menu.gameoverlable->AddChild("Result", {0, headlineY});
}

}  // namespace fruit
