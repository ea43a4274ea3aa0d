// The menu, the stage grid and the curtain.
#include <fmt/core.h>

#include "engine/animation/motions.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/dialog.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/tank/gui/game_gui_controller.h"
#include "games/tank/gui/grid_menu.h"
#include "games/tank/gui/grid_place.h"
#include "games/tank/gui/load_level_scene_controller.h"
#include "games/tank/gui/main_menu_controller.h"
#include "games/tank/scenes/parts.h"
#include "games/tank/tank_game_manager.h"
#include "services/shared/back_to_hub.h"

namespace tank {

using engine::Action;
using engine::AddButton;
using engine::AddCanvas;
using engine::AddCloseButton;
using engine::AddDialog;
using engine::AddIcon;
using engine::AddIconButton;
using engine::AddPanel;
using engine::AddPill;
using engine::AddSprite;
using engine::AddText;
using engine::AddTextInput;
using engine::Bob;
using engine::Breathe;
using engine::Button;
using engine::ButtonLook;
using engine::Dialog;
using engine::Image;
using engine::InkText;
using engine::Input;
using engine::Object;
using engine::Sprite;
using engine::Tone;
using engine::TonedText;
using engine::Vec2;
using engine::WhiteText;
using services::BackToHub;
namespace palette = engine::palette;

namespace {

using Menu = MainMenuController;

/// The entries of a menu stand one under another.
Button& AddEntry(Object& entries, const char* name, const Tone& tone, const char* label, Image icon, Action onClick) {
    const ButtonLook look{.tone = tone, .size = {380, 78}, .label = label, .icon = std::move(icon), .textSize = 32};
    // The place comes from the number of children before this button is added: the first entry
    // gets 0, the second 1. So the parent may hold nothing but entries, or gaps appear. At 78 high
    // and 102 apart, entries have 24 between them.
    return AddButton(entries, name, GridPlace(entries.childCount(), 1, {0, 102}), look, std::move(onClick));
}

void AddEntries(Object& panel, Menu& menu) {
    Object& holder = panel.AddChild("Entries", {0, 14});
    // The entries get an object of their own, so the cursor, their sibling, isn't counted as an
    // entry and isn't switched along with them.
    Object& entries = holder.AddChild("MainMenu");
    AddEntry(entries, "OnClickPlayer1", palette::leaf, "1 PLAYER", "icons/play", {menu, &Menu::OnClickPlayer1});
    AddEntry(entries, "OnClickConstruction", palette::sky, "LEVEL EDITOR", FieldArt("bonus-shovel"),
             {menu, &Menu::OnClickConstruction});
    AddEntry(entries, "BackMM", palette::plum, "HOME", "icons/home", {menu, BackToHub}).keys = {Input::backKey};
    // Runs after all entries exist, so one added below this loop would not move the cursor.
    for (Button* entry : entries.GetAllBelow<Button>()) {
        // Pointing at an entry and selecting it lead to the same handler, so mouse and keyboard
        // move the cursor alike. The button's pointer is captured by value because the loop
        // variable changes; menu refers to the component on the canvas, which outlives this
        // function.
        const Action select(menu, [&menu, entry] { menu.OnPointerEnter(entry->object()); });
        entry->pointerEntered.Add(select);
        entry->selected.Add(select);
        entry->deselected.Add(menu, &Menu::OnPointerDeselect);
    }
    menu.MainMenu = entries;

    // An entry is 380 wide, so its left edge is at -190 and the cursor's centre lies 50 outside
    // it.
    menu.Cursor = holder.AddChild("Cursor", {-240, 0});
    Object& tank = AddIcon(*menu.Cursor, "Tank", FieldArt("player1"), {}, 64).object();
    tank.SetLocalRotation(-90);
    // The sway is applied to the tank and not to the cursor, so it doesn't interfere when the menu
    // moves the cursor to another entry.
    Bob(tank, {5, 0}, 0.9f);
}

void AddNetworkPanels(Object& canvas, Menu& menu) {
    using enum Menu::InputNameRoomMode;
    Object& entries = canvas.AddChild("NetworkMenu");
    // Hidden at the start, as it stands in the same area as the main entries. Its buttons don't
    // get the cursor's handlers, which AddEntries attaches to the main menu alone.
    entries.SetActive(false);
    // OnClickRoom needs to know the mode, so a lambda supplies it where the other entries bind a
    // method directly.
    AddEntry(entries, "OnClickRoom:0", palette::leaf, "Create", {}, {menu, [&menu] { menu.OnClickRoom(Create); }});
    AddEntry(entries, "OnClickRoom:1", palette::sky, "Join", {}, {menu, [&menu] { menu.OnClickRoom(Join); }});
    AddEntry(entries, "OnClickNetworkBack", palette::plum, "Back", {}, {menu, &Menu::OnClickNetworkBack});
    menu.NetworkMenu = entries;

    Dialog& room = AddDialog(canvas, "PanelInputNameRoom", "ROOM", {520, 300});
    menu.PanelInputNameRoom = room.object();
    menu.NameRoom = AddTextInput(*room.panel, "NameRoom", {0, 30}, 420);
    // What is kept is the button's label and not the button: one dialog serves both creating and
    // joining, and the caption can be changed to suit.
    menu.CaptionButtonOk =
        AddButton(*room.panel, "OnClickRoomOk", {0, -70}, {.label = "Create"}, {menu, &Menu::OnClickRoomOk}).label;
    AddCloseButton(room, "OnClickRoomCancel", {menu, &Menu::OnClickRoomCancel});

    // No close or cancel button is added to this dialog, unlike the one above, so it is up to the
    // controller to take it away.
    Dialog& wait = AddDialog(canvas, "WaitConnectedPanel", "CONNECTING", {480, 220});
    AddIcon(*wait.panel, "Spinner", "icons/gear", {0, -10}, 80).object().Add<Rotate>();
    menu.WaitConnectedPanel = wait.object();
}

void AddMenuScenery(Object& canvas) {
    Object& lantern = canvas.AddChild("Lantern", {470, -250});
    // The light is a separate sprite from the lantern, so only the glow pulses while the picture
    // stays still.
    Sprite& light = AddSprite(lantern, "Glow", "ui/glow", {0, 130}, Vec2{460});
    light.color = palette::sun.light.WithAlpha(0.7f);
    Breathe(light.object(), 0.08f, 2.6f);
    AddSprite(lantern, "Picture", GuiArt("lantern"));
    Bob(AddSprite(canvas, "Hero", GuiArt("hero"), {-460, -262}).object(), {0, 1.5f}, 0.35f);
}

}  // namespace

void AddMainMenu(Object& scene, int order) {
    Object& canvas = AddScreen(scene, "Menu", order);
    Menu& menu = canvas.Add<Menu>();
    AddMenuScenery(canvas);

    Object& panel = canvas.AddChild("Panel");
    // Only what hangs below this panel moves in with it: title, scores and entries. The scenery
    // and the network panels belong to the canvas and stay in place.
    menu.ControlEmerge = panel.Add<Emerge>();
    menu.ControlEmerge->Speed = 2.2f;
    // 720 is the full height of the screen, twice the half used in AddCurtain, so the panel has a
    // whole screen to travel.
    menu.ControlEmerge->size = {0, 720};
    // The motto is a child of the title, so it sways with it and its position is counted from the
    // title.
    Object& title = AddText(panel, "Title", "Lantern Guard", {0, 196}, TonedText(palette::sun, 104)).object();
    AddText(title, "Motto", "Hold the yard. Keep the light burning.", {0, -84}, WhiteText(28));
    Bob(title, {0, 3}, 5);
    menu.scores.Player1 = AddPill(panel, "ScorePlayer1", {-270, 316}, 220, FieldArt("player1"));
    menu.HiScore = AddPill(panel, "HiScore", {0, 316}, 260, "icons/trophy");
    menu.scores.Player2 = AddPill(panel, "ScorePlayer2", {270, 316}, 220, FieldArt("player2"));
    AddEntries(panel, menu);
    AddNetworkPanels(canvas, menu);
    // Called when the main entries, the network entries and the dialogs are all in place, so that
    // it covers the hidden ones as well.
    AddClickSounds(canvas);
}

void AddStageGrid(Object& scene, int order) {
    Object& canvas = AddScreen(scene, "StageChooseMenu", order);
    GridMenu& grid = canvas.Add<GridMenu>();
    AddIconButton(canvas, "Leave", {-582, 308}, "icons/back",
                  {TankGameManager::getInstance(), &TankGameManager::Leave});
    AddText(canvas, "Title", "Choose a stage", {0, 280}, TonedText(palette::sun, 64));

    Object& board = AddSprite(canvas, "Board", "ui/panel-dark", {0, -14}, {900, 460}).object();
    // The position is a place on the page and not a stage number. The same buttons serve every
    // page, so the controller has to work out the stage from it.
    for (int position = 0; position < GridMenu::stagesPerPage; ++position) {
        // Six columns at 140 take 840 of the board's 900. Each button leaves a gap of 24 sideways
        // and 30 upward. The position is captured by value, as the loop variable is gone by the
        // time of a click.
        Button& button = AddButton(
            board, fmt::format("startGame:{}", position), GridPlace(position, 6, {140, 138}) + Vec2{0, 142},
            {.size = {116, 108}, .icon = "icons/lock"}, {grid, [&grid, position] { grid.startGame(position); }});
        button.icon->size = Vec2{56};
        // A button has both a lock and a label, so it can show either one without being rebuilt.
        // The label starts empty and goes on the face, to move with it.
        button.label = AddText(button.face->object(), "Label", "", {}, InkText(50));
        // The index must equal the number passed to startGame above, or a button would show one
        // stage and start another.
        grid.buttons[position] = button;
    }

    const ButtonLook arrow{.tone = palette::sky, .size = Vec2{88}, .icon = "icons/arrow", .round = true};
    grid.left = AddButton(canvas, "clickLeft", {-530, -10}, arrow, {grid, &GridMenu::clickLeft});
    // The arrow points right by itself, so only this one is turned.
    grid.left->icon->object().SetLocalRotation(180);
    grid.left->keys = {"Left"};
    grid.right = AddButton(canvas, "clickRight", {530, -10}, arrow, {grid, &GridMenu::clickRight});
    grid.right->keys = {"Right"};
    AddClickSounds(canvas);
}

void AddCurtain(Object& scene, int order) {
    // The size of one half of the screen, not half of both sides: the full width of 1280 and half
    // of the height of 720.
    constexpr Vec2 halfScreen{1280, 360};
    Object& canvas = AddCanvas(scene, "Curtain", order);
    LoadLevelSceneController& curtain = canvas.Add<LoadLevelSceneController>();
    // Closed, the upper half is centred at 180 and covers 0 to 360. Hidden, it is centred at 540,
    // so its lower edge lies exactly on the screen's upper edge at 360.
    curtain.ShowPosition = {0, halfScreen.y / 2};
    curtain.HidePosition = curtain.ShowPosition + Vec2{0, halfScreen.y};
    curtain.TopPanel = AddPanel(canvas, "TopPanel", {}, halfScreen, GuiArt("gate"));
    // This half lets input through, so that a player can already hold the pad when the stage begins.
    curtain.BottomPanel = AddSprite(canvas, "BottomPanel", GuiArt("gate")).object();
    // The same picture is flipped upside down, so the two halves meet as mirror images at the
    // middle of the screen.
    curtain.BottomPanel->SetLocalScale({1, -1});

    // Added after both halves so that it lies over the seam between them. The text's area of 350
    // by 90 stays within the plaque's 400 by 124.
    curtain.caption = AddSprite(canvas, "Plaque", "ui/panel-dark", {}, {400, 124}).object();
    curtain.LevelNumber = AddText(*curtain.caption, "StageCaption", "", {}, TonedText(palette::sun, 66, {350, 90}));
}

}  // namespace tank
