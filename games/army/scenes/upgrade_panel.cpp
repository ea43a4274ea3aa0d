// The upgrade panel and its popup.
#include <fmt/core.h>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/render/text_layout.h"
#include "engine/render/visual.h"
#include "engine/ui/button.h"
#include "engine/ui/dialog.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/army/data/costumes.h"
#include "games/army/scenes/parts.h"
#include "games/army/screens/state_update_skill.h"

namespace army {

using engine::AddButton;
using engine::AddCloseButton;
using engine::AddDialog;
using engine::AddIcon;
using engine::AddPlate;
using engine::AddSprite;
using engine::AddText;
using engine::Align;
using engine::Button;
using engine::ButtonLook;
using engine::CanvasGroup;
using engine::Dialog;
using engine::Image;
using engine::InkText;
using engine::Input;
using engine::Object;
using engine::Sprite;
using engine::Text;
using engine::TextStyle;
using engine::Tone;
using engine::TonedText;
using engine::Vec2;
using engine::WhiteText;
namespace palette = engine::palette;

namespace {

// Both lists are indexed by Element and must keep its order, as elementTones does. The first gives
// the names of the objects, the second the words on the tabs.
constexpr std::array tabNames{"Vorla", "Fu", "Kaka", "Quillet"};
constexpr std::array tabLabels{"Fire", "Poison", "Wind", "Ice"};

void AddTabs(Object& panel, StateUpdateSkill& upgrades) {
    Object& tabs = panel.AddChild("Tabs", {0, 196});
    for (const Element element : elements) {
        const ButtonLook look{.tone = elementTones[element], .size = {236, 78}};
        // Values 0 to 3 give x -378, -126, 126 and 378, with 16 between tabs 236 wide. The element
        // is captured by value, so each tab keeps its own after the loop has moved on.
        Button& tab = AddButton(tabs, tabNames[element], {252 * static_cast<float>(element) - 378, 0}, look,
                                {upgrades, [&upgrades, element] { upgrades.Select(element); }});
        // The portrait and the label are children of the button's face and not of the button
        // itself, so they follow whatever the face does.
        AddIcon(tab.face->object(), "Hero", HeroPortrait(element), {-66, -5}, 80);
        AddText(tab.face->object(), "Label", tabLabels[element], {36, 0}, WhiteText(32));
        // The group is on the tab's root, so it takes in the face, the portrait and the label
        // together.
        upgrades.sheet.tabs[element] = tab.object().Add<CanvasGroup>();
    }
}

// Lays out one icon for each upgrade step, 116 apart, with the upgrade button beneath the row. The
// images and the counters are left empty and only handed to the sheet, which holds them for
// filling in later.
void AddSteps(Object& panel, StateUpdateSkill& upgrades) {
    Object& row = panel.AddChild("IconSkill", {-440, -122});
    for (int i = 0; i < NumberSKillEachStyle; ++i) {
        Sprite& icon = AddSprite(row, fmt::format("Step{}", i), {}, {116 * i, 0});
        Object& plate = AddPlate(icon.object(), "Counter", {0, -52}, {68, 34});
        // Each step's icon and text are stored as a pair at the step's index. The plate is a child
        // of the icon, so the counter goes wherever its icon goes.
        upgrades.sheet.IconSkill[i] = {icon, AddText(plate, "Text", "", {}, WhiteText(22))};
    }
    const ButtonLook look{.size = {164, 56}, .label = "MAX", .icon = "army/props/energy", .textSize = 28};
    upgrades.sheet.BGCoin = AddButton(row, "BGCoin", {0, -102}, look, {upgrades, &StateUpdateSkill::Upgrade});
    upgrades.sheet.BGCoin->keys = {"Return"};
}

// Makes an empty icon and an empty text on one line and returns them as a pair for the sheet. The
// two calls differ only in name, height and tone, whose dark shade replaces the ink colour of the
// text.
SkillSheet::Captioned AddMatchUp(Object& panel, std::string name, float y, const Tone& tone) {
    Object& line = panel.AddChild(std::move(name), {144, y});
    TextStyle style = InkText(27, {}, Align::left);
    style.fill = tone.dark;
    return {AddIcon(line, "Element", {}, {}, 50), AddText(line, "Text", "", {38, 0}, style)};
}

void AddFigures(Object& panel, SkillSheet& sheet) {
    Object& plate = AddSprite(panel, "InfomationSkill", "ui/panel-dark", {0, 96}, {1010, 112}).object();
    const auto addLine = [&plate](const char* name, Vec2 position) -> Text& {
        // The text is a child of a named line and aligned left, so it grows to the right as its
        // figures get longer and its start stays put.
        return AddText(plate.AddChild(name, position), "Text", "", {}, WhiteText(25, {}, Align::left));
    };
    sheet.damage = addLine("Att", {-474, 20});
    sheet.speed = addLine("Speed", {-474, -20});
    sheet.armor = addLine("Range", {-186, 20});
    // This second text is placed on the armor line, which is looked up by its name. It must come
    // after that line is added, and a new name for "Range" has to be given here too.
    sheet.iceArmor = AddText(*plate.Find("Range"), "IceText", "", {}, TonedText(palette::sky, 25, {}, Align::left));
    sheet.blood = addLine("Blood", {-186, -20});

    // The text is a child of the icon, so hiding the icon's object hides both. The 240 by 100 box
    // bounds the text on its right.
    Sprite& special = AddSprite(plate, "Special", {}, {192, 2});
    sheet.special = {
        special, AddText(special.object(), "Text", "", {62, 0}, TonedText(palette::sun, 23, {240, 100}, Align::left))};
}

// Offers two ways to upgrade, by chance on the left and surely on the right, each with its own
// price.
void AddPopUp(Object& parent, StateUpdateSkill& upgrades) {
    Dialog& popUp = AddDialog(parent, "PopUpUpdate", "Take a chance?", {720, 320});
    Object& panel = *popUp.panel;
    // Takes the method to call as a pointer to member and returns the button's label, not the
    // button. The "0" is only a start: the label is kept so that the real price can be written to
    // it.
    const auto addChoice = [&](const char* name, float x, const Tone& tone, void (StateUpdateSkill::*choose)()) {
        const ButtonLook look{.tone = tone, .size = {240, 76}, .label = "0", .icon = "army/props/energy"};
        return AddButton(panel, name, {x, -56}, look, {upgrades, choose}).label;
    };
    upgrades.PopUpUpdate = popUp;
    upgrades.textUpdatePercent = AddText(panel, "Chance", "", {-166, 36}, InkText(26));
    upgrades.textCostePercent = addChoice("BGUpdateX", -166, palette::plum, &StateUpdateSkill::UpgradeByChance);
    AddText(panel, "Sure", "100% Update success!", {166, 36}, InkText(26));
    upgrades.textCost100 = addChoice("BGUpdate100", 166, palette::leaf, &StateUpdateSkill::UpgradeSurely);
    AddCloseButton(popUp, "IconClosePopUpSkill", {upgrades, &StateUpdateSkill::ClosePopUp}).keys = {Input::backKey};
}

}  // namespace

void AddUpgradePanel(Object& canvas) {
    // Used twice: to shift the panel, and to take that shift out again for the rule. The hint's
    // height is -1.25 * 40 = -50 from the middle of the screen, and -50 + 54 = 4 within the panel.
    constexpr float panelY = -54;
    Dialog& dialog = AddDialog(canvas, "StateUpdateSkill", "Upgrade Army", {1110, 594});
    StateUpdateSkill& upgrades = dialog.object().Add<StateUpdateSkill>();
    Object& panel = *dialog.panel;
    panel.SetLocalPosition(Vec2{0, panelY});
    AddTabs(panel, upgrades);
    AddFigures(panel, upgrades.sheet);
    // The tutorial's hints appear along this rule, so there is nothing to read near it.
    const Vec2 rule{0, lowHint * pixelsPerUnit - panelY};
    AddSprite(panel, "Rule", Image::White(), rule, {980, 4}).color = palette::cream.dark;
    AddSteps(panel, upgrades);
    upgrades.sheet.advantage = AddMatchUp(panel, "Advantage", -112, palette::leaf);
    upgrades.sheet.disadvantage = AddMatchUp(panel, "Disadvantage", -172, palette::coral);
    AddCloseButton(dialog, "IconCloseUpdateSkill", {upgrades, &StateUpdateSkill::Close}).keys = {Input::backKey};
    // The popup is added to the dialog's object and not to the panel, so it is not moved down by
    // panelY, yet it still goes away with the dialog.
    AddPopUp(dialog.object(), upgrades);
}

}  // namespace army
