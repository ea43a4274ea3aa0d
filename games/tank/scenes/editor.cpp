// The level editor's scene.
#include <fmt/core.h>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/dialog.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "games/tank/editor/dialogs.h"
#include "games/tank/editor/field_editor_controller.h"
#include "games/tank/gui/grid_place.h"
#include "games/tank/scenes/parts.h"
#include "games/tank/scenes/scenes.h"

namespace tank {

using engine::Action;
using engine::AddButton;
using engine::AddCanvas;
using engine::AddChoice;
using engine::AddCloseButton;
using engine::AddDialog;
using engine::AddIcon;
using engine::AddLongList;
using engine::AddPlate;
using engine::AddScrollView;
using engine::AddSprite;
using engine::AddText;
using engine::AddTextInput;
using engine::Align;
using engine::Axis;
using engine::Button;
using engine::ButtonLook;
using engine::Dialog;
using engine::Image;
using engine::InkText;
using engine::Input;
using engine::LongList;
using engine::Object;
using engine::Sprite;
using engine::Toggle;
using engine::ToggleGroup;
using engine::Tone;
using engine::TonedText;
using engine::Vec2;
using engine::WhiteText;
namespace palette = engine::palette;

namespace {

// clang-format off
using enum Block;
// The index in this table is the index AddPalette hands to GridPlace with four columns, so each
// source row here makes one row of buttons. Moving an entry moves its button, and an added one
// takes the next free place.
constexpr Block paletteKinds[] = {
    BrickFull,    MetalFull,     Forest,          Water,
    BrickTop,     BrickRight,    BrickBottom,     BrickLeft,
    BrickLeftTop, BrickRightTop, BrickLeftBottom, BrickRightBottom,
    MetalTop,     MetalRight,    MetalBottom,     MetalLeft,
    MetalLeftTop, MetalRightTop, MetalLeftBottom, MetalRightBottom,
    Base,         Player1,       Player2,         EnemyRespawn,
    Ice,          Empty,
};
// clang-format on

void AddBlockPicture(Object& face, Block kind) {
    // The side of the whole picture; pieces of a divided block are drawn at half of it, 21, so
    // that four of them fill the same square as one undivided picture.
    constexpr float side = 42;
    const BlockInfo& info = InfoOf(kind);
    // Zero means that the kind isn't made of quarters, so one icon is enough. Empty is such a case
    // in this table, and it shows an eraser instead of the picture in its info.
    if (info.quarters == 0) {
        AddIcon(face, "Picture", kind == Empty ? FieldArt("eraser") : FieldArt(info.picture), {}, side);
        return;
    }
    // All four quarters are drawn, whichever of them the kind has, so each button shows the whole
    // cell and where in it the block lies. The quarter's coordinates are fractions of a cell,
    // scaled here by 42.
    for (const Quarter& quarter : cellQuarters) {
        Sprite& piece = AddIcon(face, "Piece", FieldArt(info.picture), Vec2{quarter.x, quarter.y} * side, side / 2);
        // Each quarter has its own bit in the mask. A quarter whose bit is missing stays as a
        // faint ink shape of 0.12 opacity, so a left half shows two full pieces and two faint
        // ones.
        if ((info.quarters & quarter.bit) == 0) piece.color = palette::ink.WithAlpha(0.12f);
    }
}

// Returns the panel's controller so that BuildEditorScene can give it to the field editor; that
// reference is what links the chosen block to the field.
PanelItemsController& AddPalette(Object& canvas) {
    Object& panel = canvas.AddChild("Palette", {-sideX, 216});
    AddText(panel, "Heading", "BLOCKS", {0, 90}, TonedText(palette::sun, 36));
    AddText(panel, "Hint", "Right-click erases", {68, -462}, WhiteText(20, {124, 60}));
    PanelItemsController& items = panel.Add<PanelItemsController>();
    // The group must be set before the loop, which dereferences it for each toggle. Sharing one
    // group is what makes the toggles a single choice.
    items.Group = panel.Add<ToggleGroup>();
    for (int i = 0; const Block kind : paletteKinds) {
        // The button's name is built from the block's own name, so two kinds with the same name in
        // their info would give two children of the same name.
        Toggle& toggle =
            AddChoice(panel, fmt::format("BlockItem:{}", InfoOf(kind).name), GridPlace(i++, 4, {68, 80}) + Vec2{0, 20},
                      {.tone = palette::cream, .size = {58, 58}}, *items.Group);
        // The kind is stored on the toggle's own object, while the picture goes on its face, the
        // part of the button that is drawn.
        toggle.object().Add<BlockItem>(kind);
        AddBlockPicture(toggle.face->object(), kind);
        // Just one entry matches, so the editor opens with full brick chosen. BrickFull has to
        // stay in the table, or no toggle would be on at the start.
        toggle.SetOn(kind == BrickFull);
    }
    return items;
}

// The canvas must already carry the GUI controller, as each button binds one of its methods. The
// heading is a child of the canvas and not of the bar, so its position is counted from the canvas.
void AddToolbar(Object& canvas, EditorGUIController& gui) {
    using Gui = EditorGUIController;
    Object& bar = canvas.AddChild("Toolbar", {sideX, 222});
    AddText(canvas, "Heading", "EDITOR", {sideX, 306}, TonedText(palette::sun, 36));
    // Only what differs between the buttons is passed in. The handler is a pointer to a member
    // without arguments, paired with gui when the button is made; a handler that needs an argument
    // would have to be wrapped in a lambda, as in AddOrderDialog.
    const auto add = [&](const char* name, float y, const Tone& tone, const char* label, Image icon,
                         void (Gui::*click)()) -> Button& {
        return AddButton(bar, name, {0, y},
                         {.tone = tone, .size = {244, 72}, .label = label, .icon = icon, .textSize = 28}, {gui, click});
    };
    // This button's reference is kept because the count's plate is attached to its face below,
    // which lets the plate go wherever the face goes.
    Button& enemies = add("OnClickConfigSpawn", 0, palette::sun, "ENEMIES", EnemyPicture(EnemyType::Enemy1),
                          &Gui::OnClickConfigSpawn);
    // A level without enemies is never cleared, so the count is in sight.
    Object& badge = AddPlate(enemies.face->object(), "EnemyCountPlate", {100, 36}, {56, 38});
    // The text starts empty and is handed to the controller, which has to fill it in.
    gui.enemyCount = AddText(badge, "EnemyCount", "", {}, WhiteText(24, {48, 34}));
    add("OnClickSave", -98, palette::leaf, "SAVE", "icons/download", &Gui::OnClickSave);
    add("OnClickLoad", -196, palette::sky, "LOAD", FieldArt("flag"), &Gui::OnClickLoad);
    add("OnClickClearField", -294, palette::coral, "CLEAR", "icons/replay", &Gui::OnClickClearField);
    // It stands 206 below CLEAR while the others are 98 apart, which keeps leaving away from the
    // editing commands. The same key is bound to the close button of each dialog in AddController,
    // so a change of key concerns both places.
    add("OnClickBack", -500, palette::plum, "BACK", "icons/back", &Gui::OnClickBack).keys = {Input::backKey};
}

/// Adds the dialog's controller and its close button.
template <class Controller>
Controller& AddController(Dialog& dialog) {
    // Controller has to derive from EditorDialog, since the close button is bound to that class's
    // OnClickCancel. It sits on the dialog's object and not on its panel.
    Controller& controller = dialog.object().Add<Controller>();
    AddCloseButton(dialog, "OnClickCancel", {controller, &EditorDialog::OnClickCancel}).keys = {Input::backKey};
    return controller;
}

/// What a list lies in.
void AddWell(Object& panel, Vec2 position, Vec2 size) {
    // The sprite is 12 larger than the list in both directions, which leaves a rim around it: the
    // 760 by 240 order list gets a well of 772 by 252. Callers pass the same position and size to
    // the well and to the list.
    AddSprite(panel, "Well", "ui/field", position, size + 12.0f);
}

// Used as ConfigController's PrefabItem, so its parameters must keep matching that member. The
// position counts from zero and the printed number from one: position 0 reads "1".
Button& AddOrderEntry(Object& entry, int position, EnemyType type) {
    // The button is put on the entry itself with an area of 72 by 92, almost the list's pitch of
    // 74 by 96, so neighbours lie close together without overlapping.
    Button& button = entry.Add<Button>(Vec2{72, 92});
    button.face = AddIcon(entry, "Graphic", EnemyPicture(type), {0, 12}, 58);
    AddText(entry, "Number", std::to_string(position + 1), {0, -32}, InkText(22));
    // Entries come into being through PrefabItem and not while the scene is built, so the
    // AddClickSounds call at the end of BuildEditorScene can't be relied on for them.
    AddClickSounds(entry);
    return button;
}

LongList& AddOrderList(Object& panel) {
    constexpr int columns = 10;
    // Ten columns of 74 take 740 of the list's 760. With 96 to a row, the height of 240 shows two
    // and a half rows, and the cut row hints that there is more to scroll to.
    constexpr Vec2 pitch{74, 96};
    constexpr Vec2 position{0, -10}, size{760, 240};
    AddWell(panel, position, size);
    LongList& list = AddLongList(panel, "ListTanks", position, size, pitch);
    // The list and GridPlace below must agree on columns and pitch, so both take them from the
    // same constants; otherwise the first entry would not line up with the rest.
    list.columns = columns;
    list.firstPlace = GridPlace(0, columns, pitch) + Vec2{0, 64};
    // Names count from one, like the number printed on the entry: index 0 gives "Item:1".
    list.nameOf = [](int index) { return fmt::format("Item:{}", index + 1); };
    return list;
}

// The controller is created first and then given its parts: the entry builder, the list, the count
// and the buttons. The returned reference goes to the GUI controller.
ConfigController& AddOrderDialog(Object& canvas) {
    Dialog& dialog = AddDialog(canvas, "ConfigSpawn", "ENEMY ORDER", {860, 580});
    Object& panel = *dialog.panel;
    ConfigController& config = AddController<ConfigController>(dialog);
    config.PrefabItem = AddOrderEntry;
    config.ListTanks = AddOrderList(panel);
    // The list calls back into the controller for the contents of an entry. This needs ListTanks,
    // so it has to follow the line that creates the list.
    config.ListTanks->fill = {config, &ConfigController::FillEntry};
    config.ListTanksCount = AddText(panel, "ListTanksCount", "", {-380, -186}, InkText(32, {}, Align::left));
    AddText(panel, "Hint", "Tap a tank in the list to remove it.", {-380, -226}, InkText(22, {}, Align::left));
    // The cast relies on the enemy types being numbered from zero without gaps up to
    // enemyTypeCount. That count is also the number of columns, so the buttons stay in one row
    // however many types there are.
    for (int kind = 0; kind < enemyTypeCount; ++kind) {
        const auto type = static_cast<EnemyType>(kind);
        // Buttons are stored in the order of the types, so the index in AddButtons equals the
        // type's number. The lambda takes the type by value because that variable ends with each
        // pass; the controller may be taken by reference, as it belongs to the dialog and outlives
        // this function.
        config.AddButtons.push_back(AddButton(
            panel, fmt::format("OnClickAddItem:{}", kind), GridPlace(kind, enemyTypeCount, {194, 0}) + Vec2{0, 184},
            {.tone = palette::cream, .size = {176, 80}, .label = "ADD", .icon = EnemyPicture(type)},
            {config, [&config, type] { config.OnClickAddItem(type); }}));
    }
    AddButton(panel, "OnClickSave", {256, -200}, {.label = "SAVE", .icon = "icons/check"},
              {config, &ConfigController::OnClickSave});
    return config;
}

SaveLevelController& AddSaveDialog(Object& canvas) {
    Dialog& dialog = AddDialog(canvas, "SaveManager", "SAVE LEVEL", {620, 420});
    Object& panel = *dialog.panel;
    SaveLevelController& save = AddController<SaveLevelController>(dialog);
    // One action serves both the text field's submitted event and the SAVE button, so confirming
    // from the field and clicking can't drift apart.
    const Action confirm(save, &SaveLevelController::OnClickSave);
    AddText(panel, "Prompt", "Name of the level", {0, 112}, InkText(28));
    save.FileName = AddTextInput(panel, "FileName", {0, 44}, 500);
    save.FileName->submitted.Add(confirm);
    // Only the stock levels' names are stages.
    AddText(panel, "Hint", "Call it \"Level 1\" to \"Level 36\" to play it as that stage.", {0, -24},
            InkText(21, {540, 30}));
    AddButton(panel, "OnClickSave", {0, -112}, {.label = "SAVE", .icon = "icons/check"}, confirm);
    return save;
}

// Used as LoadLevelController's PrefabFile. The list passed in must carry a ToggleGroup, as the
// result of Get is dereferenced at once; AddLoadDialog puts one on the scroll view's content.
Toggle& AddFileEntry(Object& list, int position, const std::string& name) {
    const ButtonLook look{.tone = palette::sky, .size = {320, 56}, .label = name, .textSize = 26};
    Toggle& entry =
        AddChoice(list, name, GridPlace(position, 1, {0, 76}) + Vec2{0, 200}, look, *list.Get<ToggleGroup>());
    // Each entry sets up its own sounds for the same reason as in AddOrderEntry: it is made on
    // demand and not with the scene.
    AddClickSounds(entry.object());
    return entry;
}

LoadLevelController& AddLoadDialog(Object& canvas) {
    Dialog& dialog = AddDialog(canvas, "LoadManager", "LOAD LEVEL", {860, 610});
    Object& panel = *dialog.panel;
    LoadLevelController& load = AddController<LoadLevelController>(dialog);
    load.PrefabFile = AddFileEntry;
    // An entry is 320 wide, which leaves 20 on either side of the 360. At 76 to an entry, a height
    // of 490 shows a little over six names.
    constexpr Vec2 listPosition{-200, -16}, listSize{360, 490};
    AddWell(panel, listPosition, listSize);
    load.list = AddScrollView(panel, "Levels", listPosition, listSize, Axis::vertical);
    // AddFileEntry looks for this group on the list it is given, so it must be here before the
    // first entry is made. It also ties the entries together, so that one file is chosen at a
    // time.
    load.list->content->Add<ToggleGroup>();

    // The frame is 354 square and the preview 320, which leaves a border of 17. The hint and the
    // preview share the frame's centre; both start without content.
    Object& frame = AddSprite(panel, "PreviewFrame", "ui/panel-dark", {204, 58}, Vec2{354}).object();
    load.previewHint = AddText(frame, "PreviewHint", "", {}, WhiteText(26));
    load.Preview = AddIcon(frame, "Preview", {}, {}, 320);
    load.FileName = AddText(panel, "FileName", "", {204, -148}, InkText(30, {340, 40}));
    // The button is kept in the controller, unlike the SAVE buttons of the other dialogs, so that
    // the controller can reach it later.
    load.ButtonLoad = AddButton(panel, "OnClickLoad", {204, -220}, {.label = "LOAD", .icon = "icons/check"},
                                {load, &LoadLevelController::OnClickLoad});
    return load;
}

}  // namespace

// Builds the field first and the GUI after it, then joins them: the field editor gets the
// palette's controller and the GUI controller gets the three dialogs.
void BuildEditorScene(Object& scene) {
    constexpr int cursorOrder = 100;
    AddArena(scene, false);
    FieldEditorController& editor = scene.AddChild("FieldEditor").Add<FieldEditorController>();
    // The cursor is a child of the field editor, not of the canvas, so it lives in the field's
    // space. Its high order is meant to put it over the blocks.
    editor.MouseCell = AddFieldSprite(editor.object(), "cursor", cursorOrder).object();
    editor.MouseCell->name = "MouseCell";
    // Hidden at the start; it stays so until something activates it.
    editor.MouseCell->SetActive(false);

    Object& canvas = AddCanvas(scene);
    editor.items = AddPalette(canvas);
    EditorGUIController& gui = canvas.Add<EditorGUIController>();
    AddToolbar(canvas, gui);
    gui.ConfigSpawn = AddOrderDialog(canvas);
    gui.SaveManager = AddSaveDialog(canvas);
    gui.LoadManager = AddLoadDialog(canvas);
    // Comes last so that the palette, the toolbar and the dialogs are already below the canvas. A
    // button added after this line needs its own call.
    AddClickSounds(canvas);
}

}  // namespace tank
