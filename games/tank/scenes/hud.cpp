// What lies beside and over the battle: the controls, the side panel, pause and game over.
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/render/text_layout.h"
#include "engine/render/visual.h"
#include "engine/ui/button.h"
#include "engine/ui/dialog.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/tank/battle/player_controls.h"
#include "games/tank/gui/game_gui_controller.h"
#include "games/tank/scenes/parts.h"
#include "games/tank/tank_game_manager.h"
#include "services/shared/back_to_hub.h"

namespace tank {

using engine::Action;
using engine::AddButton;
using engine::AddCanvas;
using engine::AddDialog;
using engine::AddIconButton;
using engine::AddPill;
using engine::AddSprite;
using engine::AddText;
using engine::Align;
using engine::AngleOf;
using engine::Button;
using engine::ButtonLook;
using engine::CanvasGroup;
using engine::Dialog;
using engine::Image;
using engine::Input;
using engine::Object;
using engine::Text;
using engine::TonedText;
using engine::Vec2;
using engine::WhiteText;
using services::BackToHub;
namespace palette = engine::palette;

namespace {

// One row describes a button of the pad completely. The name also serves to find the button again
// when another is released, so it must be unique within the pad.
struct PadButton {
    const char* name;
    void (TankMoveButton::*move)();
    Direction direction;
    const char* arrowKey;
    const char* letterKey;
};

// AddPad goes through this table both to build the buttons and to choose who steers after a
// release. In the second case the order counts: of several buttons still held, the last in the
// table is called last.
constexpr PadButton padButtons[] = {
    {"MoveUp", &TankMoveButton::MoveUp, Direction::Top, "Up", "W"},
    {"MoveRight", &TankMoveButton::MoveRight, Direction::Right, "Right", "D"},
    {"MoveDown", &TankMoveButton::MoveDown, Direction::Bottom, "Down", "S"},
    {"MoveLeft", &TankMoveButton::MoveLeft, Direction::Left, "Left", "A"},
};

// The height is measured from the control's centre: -116 puts the hint 32 below the edge of the
// fire button, which is 168 across.
void AddKeyHint(Object& control, const char* keys, float y) {
    AddText(control, "Hint", keys, {0, y}, WhiteText(20)).color = palette::white.WithAlpha(0.6f);
}

void AddPad(Object& canvas, TankMoveButton& controls) {
    // The buttons stand a little farther out vertically than sideways. With the shift of 3 added
    // below, a unit vector up lands at {0, 97}, one down at {0, -91} and one to the right at {88,
    // 3}.
    constexpr Vec2 reach{88, 94};
    Object& pad = AddSprite(canvas, "Pad", GuiArt("pad"), {-sideX, -190}).object();
    AddKeyHint(pad, "Arrows or WASD", 162);
    // When one of two held buttons is let go, the other steers again.
    const Action letGo(controls, [&pad, &controls] {
        // Stopping has to come first, as a held button's move then overrides it. With Up and Right
        // held and Right let go, the tank is stopped and then sent up; with nothing else held it
        // stays stopped.
        controls.MoveStay();
        for (const PadButton& other : padButtons) {
            // Relies on the released button no longer counting as held when its event arrives.
            // Find is dereferenced unchecked, which works because the loop below makes a button
            // for each row before any can be released.
            if (pad.Find(other.name)->Get<Button>()->IsHeld()) (controls.*other.move)();
        }
    });
    for (const PadButton& entry : padButtons) {
        const ButtonLook look{.tone = palette::sky, .size = {84, 82}, .icon = "icons/arrow"};
        Button& button = AddButton(pad, entry.name, VectorOf(entry.direction) * reach + Vec2{0, 3}, look);
        // The arrow picture points right when it isn't turned, so the direction's angle can be
        // used as it is.
        button.icon->object().SetLocalRotation(AngleOf(VectorOf(entry.direction)));
        button.keys = {entry.arrowKey, entry.letterKey};
        button.pressed.Add(controls, entry.move);
        // All four share this one action, since what follows a release depends on which buttons
        // remain held and not on the one let go.
        button.released.Add(letGo);
    }
}

void AddControls(Object& canvas) {
    TankMoveButton& controls = canvas.Add<TankMoveButton>();
    AddPad(canvas, controls);

    const ButtonLook look{.tone = palette::coral, .size = Vec2{168}, .icon = GuiArt("fire"), .round = true};
    Button& fire = AddButton(canvas, "FireNow", {sideX, -200}, look);
    AddKeyHint(fire.object(), "Space", -116);
    fire.keys = {"Space"};
    // Firing is wired to both press and release, so the controls know for how long the button is
    // held, by touch or by key.
    fire.pressed.Add(controls, &TankMoveButton::FireNow);
    fire.released.Add(controls, &TankMoveButton::notFire);

    Object& corner = canvas.AddChild("Corner", {-sideX, 308});
    AddIconButton(corner, "BackMM", {-84, 0}, "icons/home", {corner, BackToHub});
    // The keys are the same as those of Resume in the pause panel, and both call TogglePause, so
    // the key that pauses also resumes.
    AddIconButton(corner, "Pause", {0, 0}, "icons/pause",
                  {TankGameManager::getInstance(), &TankGameManager::TogglePause})
        .keys = {"P", Input::backKey};
    // Only the two corner buttons get click sounds. The pad and the fire button are left out
    // because they are held and tapped throughout the battle.
    AddClickSounds(corner);
}

template <class Kind>
Kind& AddReadout(Object& parent, const char* name, Vec2 position, Image icon) {
    // AddPill returns the text inside the pill, not the pill. The readout goes on the text's
    // parent, so it belongs to the pill as a whole. Kind needs a member named label that can take
    // the text.
    Text& label = AddPill(parent, name, position, 118, std::move(icon));
    Kind& readout = label.object().parent()->Add<Kind>();
    readout.label = label;
    return readout;
}

// Fills in the members of gui, which must already be on the canvas. The heading and the count
// share one line of the panel, at -104 and 104, and are aligned to its opposite edges.
void AddSidePanel(Object& canvas, GameGUIController& gui) {
    Object& panel = AddSprite(canvas, "SidePanel", "ui/panel-dark", {sideX, 212}, {260, 272}).object();
    AddText(panel, "Heading", "ENEMIES", {-104, 98}, TonedText(palette::sun, 24, {}, Align::left));
    gui.UIEnemies = panel.AddChild("EnemyIcons", {0, 48}).Add<Enemies>();
    gui.UIEnemies->EnemySprite = EnemyPicture(EnemyType::Enemy1);
    gui.UIEnemies->total = AddText(panel, "EnemiesCount", "", {104, 98}, WhiteText(26, {80, 40}, Align::right));

    gui.UIPlayerLife.Player1 = AddReadout<PlayerLife>(canvas, "Player1Life", {sideX - 66, 34}, FieldArt("player1"));
    gui.UIPlayerLife.Player2 = AddReadout<PlayerLife>(canvas, "Player2Life", {sideX - 66, -24}, FieldArt("player2"));
    gui.UILevelNumber = AddReadout<LevelNumber>(canvas, "StageNumber", {sideX + 66, 34}, FieldArt("flag"));
}

Emerge& AddGameOverPanel(Object& canvas, const char* name, const char* text, Vec2 position, float textSize) {
    // The panel follows from the text size: 60 gives 480 by 126, and 30 gives 240 by 63. The
    // label's area is 24 less in both directions, so the text keeps off the border.
    const Vec2 size = Vec2{8, 2.1f} * textSize;
    Object& panel = AddSprite(canvas, name, "ui/panel-dark", position, size).object();
    AddText(panel, "Label", text, {}, TonedText(palette::coral, textSize, size - 24.0f));
    // The caller gets the Emerge component and not the object, as that is what the GUI controller
    // keeps to bring the panel in.
    return panel.Add<Emerge>();
}

Object& AddPausePanel(Object& canvas) {
    TankGameManager& game = TankGameManager::getInstance();
    // The title is left empty because the caption is put on the ribbon by hand below, where its
    // object can be given further components.
    Dialog& dialog = AddDialog(canvas, "PausePanel", "", {440, 330});
    Object& panel = *dialog.panel;
    Object& caption = AddText(*panel.Find("Ribbon"), "Caption", "PAUSE", {0, 7}, WhiteText(38)).object();
    // The target is a group on the caption itself, so what the component does to it leaves the
    // panel and its buttons alone.
    caption.Add<Pause>().Target = caption.Add<CanvasGroup>();

    const Vec2 size{320, 76};
    AddButton(panel, "Resume", {0, 42}, {.size = size, .label = "RESUME", .icon = "icons/play"},
              {game, &TankGameManager::TogglePause})
        .keys = {"P", Input::backKey};
    AddButton(panel, "Leave", {0, -66}, {.tone = palette::plum, .size = size, .label = "MENU", .icon = "icons/back"},
              {game, &TankGameManager::Leave});
    AddClickSounds(panel);
    // Returns the whole dialog and not only its inner panel, so switching the returned object on
    // or off affects everything that belongs to it.
    return dialog.object();
}

}  // namespace

// The controller is added first because the builders store their parts in it. The pause panel is
// built last, after the controls and the game over panels it is meant to cover.
void AddHud(Object& scene, int order) {
    Object& canvas = AddCanvas(scene, "GameGUI", order);
    GameGUIController& gui = canvas.Add<GameGUIController>();
    AddSidePanel(canvas, gui);
    gui.UIGameOver = AddGameOverPanel(canvas, "GameOver", "GAME OVER", {}, 60);
    gui.UIGameOverPlayer.Player1 = AddGameOverPanel(canvas, "GameOverPlayer1", "1P IS OUT", {-170, -250}, 30);
    gui.UIGameOverPlayer.Player2 = AddGameOverPanel(canvas, "GameOverPlayer2", "2P IS OUT", {170, -250}, 30);
    AddControls(canvas);
    gui.UIPause = AddPausePanel(canvas);
}

}  // namespace tank
