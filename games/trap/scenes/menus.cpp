// The game's menus.
#include "engine/animation/motions.h"
#include "engine/animation/tween.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/screen.h"
#include "engine/render/text.h"
#include "engine/render/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/dialog.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/trap/extras/small_components.h"
#include "games/trap/level_sets.h"
#include "games/trap/scenes/scenes.h"
#include "games/trap/screens/character_selection.h"
#include "games/trap/screens/scroll_snap_rect.h"
#include "games/trap/screens/ui_manager.h"

namespace trap {

using engine::Action;
using engine::AddButton;
using engine::AddCloseButton;
using engine::AddDialog;
using engine::AddDimmer;
using engine::AddIcon;
using engine::AddIconButton;
using engine::AddPlate;
using engine::AddSprite;
using engine::AddText;
using engine::AddTouchArea;
using engine::Align;
using engine::Bob;
using engine::Breathe;
using engine::Button;
using engine::ButtonLook;
using engine::Dialog;
using engine::InkText;
using engine::Int2;
using engine::MoveTo;
using engine::Object;
using engine::Screen;
using engine::Spin;
using engine::Sway;
using engine::Text;
using engine::TonedText;
using engine::Vec2;
using engine::WhiteText;
namespace palette = engine::palette;

namespace {

/// Stands in front of the first level, whose signs would show through the menus.
void AddScenery(Object& screen) {
    AddSprite(screen, "Sky", "trap/backdrops/day", {}, Screen::landscapeSize);
    Bob(AddSprite(screen, "Cloud", "trap/backdrops/cloud", {-420, 150}).object(), {40, 0}, 14);
    AddSprite(screen, "Peaks", "trap/backdrops/peaks", {0, -384}).color = themes::meadow.far;
    AddSprite(screen, "Bamboo", "trap/backdrops/bamboo", {0, -384}).color = themes::meadow.near;
    for (const float x : {-590.0f, -542.0f, 542.0f, 590.0f}) AddSprite(screen, "Spike", "trap/things/spike", {x, -264});
    Spin(AddSprite(screen, "Saw", "trap/things/saw", {0, -262}).object(), -1.5f);

    Object& ground = screen.AddChild("Ground");
    // The mosaic is laid in the units of the world, like a level's, and this brings it to the
    // canvas's pixels.
    ground.SetLocalScale(pixelsPerUnit);
    std::vector<Int2> cells;
    // Two rows of 27 columns: i / 2 is the column and i % 2 the row.
    for (int i = 0; i < 2 * 27; ++i) cells.emplace_back(i / 2, i % 2);
    // The test looks only at the height, so the ground counts as going on at both sides and below,
    // and has an edge only on top.
    ground.Add<Mosaic>().Lay("trap/terrain/grass", cells, {-3.9f, -2.1f}, [](Int2 cell) { return cell.y < 2; });
    for (int i = 0; i < TrapGameManager::characterCount; ++i) {
        // Leaves the middle free for the saw: the first three stand at -440, -332 and -224, the
        // next three at 224, 332 and 440.
        const float x = (i < 3 ? -440 : -100) + 108 * static_cast<float>(i);
        Object& hero = AddIcon(screen, "Hero", Portrait(i), {x, -212}, 110).object();
        // Each hero starts 0.13 seconds after the one before, so that they hop in a wave and not
        // all at once.
        MoveTo(hero, {x, -186}, 0.4f).Swinging().After(0.13f * static_cast<float>(i));
    }
}

/// Gives the button that opens the character selection, which shows the character chosen.
Button& AddMainMenu(Object& canvas, UIManager& ui, TrapGameManager& game) {
    Object& screen = canvas.AddChild("MainMenuScreen");
    ui.mainMenuScreen.screen = screen;
    AddScenery(screen);
    Sway(AddText(screen, "Title", "TRAP!", {0, 190}, TonedText(palette::sun, 140)).object(), 2, 3);
    AddText(screen, "Motto", "Trust nothing. Not even the floor.", {0, 95}, WhiteText(30));
    Button& play = AddButton(screen, "OnClick1LifeMode", {0, 5},
                             {.size = {380, 96}, .label = "PLAY", .icon = "icons/play", .textSize = 46},
                             {game, &TrapGameManager::OnClick1LifeMode});
    play.keys = {"Return"};
    // Begins with the first portrait. The button is returned so that AddCharacterSelection can
    // hand its icon to the component that deals with the choice.
    Button& characters =
        AddButton(screen, "ClickToTurnOnCharacterSelectionScreen", {-160, -98},
                  {.tone = palette::sky, .size = {300, 72}, .label = "Characters", .icon = Portrait(0)},
                  {ui, &UIManager::ClickToTurnOnCharacterSelectionScreen});
    // It serves once a run, and then looks spent.
    Button& tenLives =
        AddButton(screen, "OnClick10LivesMode", {160, -98},
                  {.tone = palette::coral, .size = {300, 72}, .label = "10 Lives", .icon = "icons/heart"});
    // The game is told first, and the flag is read afterwards, so the button shows the state that
    // the click has led to.
    tenLives.clicked.Add(game, [&game, &tenLives] {
        game.OnClick10LivesMode();
        tenLives.interactable = game.canPlay10LivesMode;
    });
    // Read once here as well, since no click has set the button's look yet.
    tenLives.interactable = game.canPlay10LivesMode;

    AddIconButton(screen, "BackMM", {-590, 316}, "icons/home", {ui, &UIManager::BackMM}, palette::coral);
    AddIconButton(screen, "ClickToTurnOnSettingsScreen", {590, 316}, "icons/gear",
                  {ui, &UIManager::ClickToTurnOnSettingsScreen});
    AddIconButton(screen, "OnClickRateButton", {510, 316}, "icons/star", {ui, &UIManager::OnClickRateButton});
    AddIconButton(screen, "OnClickWhatsNewButton", {430, 316}, "icons/gift", {ui, &UIManager::OnClickWhatsNewButton});
    // The texts start empty. They are given to the UI manager below, which holds them from then
    // on.
    const auto addStat = [&screen](const char* name, float x) -> Text& {
        return AddText(AddPlate(screen, "Stat", {x, -322}, {260, 48}), name, "", {}, WhiteText(24, {236, 40}));
    };
    ui.mainMenuScreen.levelOfPlayerText = addStat("LevelOfPlayer", -280);
    ui.mainMenuScreen.totalExperienceGainedText = addStat("Experience", 0);
    ui.mainMenuScreen.bestStageUnlockedText = addStat("BestStage", 280);
    return characters;
}

void AddWorldSelection(Object& canvas, UIManager& ui, TrapGameManager& game) {
    struct Card {
        const char* type;
        const char* label;
        const char* levels;
        const Theme& theme;
        float x;
    };
    Dialog& dialog = AddDialog(canvas, "WorldSelectionScreen", "Choose a world", {860, 500});
    dialog.panel->SetLocalPosition(Vec2{0, 60});  // leaving room below for the message that the game is offline
    for (const Card& card : {Card{"classic", "Classic", "13 levels", themes::meadow, -200},
                             Card{"new", "New World", "19 levels", themes::sunset, 200}}) {
        // The picture and the button below it share this action, so touching either one starts the
        // world. The type is copied into it, as the card is gone after the loop.
        const Action start{game, [&game, type = card.type] { game.SetupGame(type); }};
        Object& view = AddTouchArea(*dialog.panel, "Preview", {card.x, 50}, {350, 220}, start).object();
        const std::string sheet = "trap/backdrops/";
        AddSprite(view, "Frame", "ui/panel-dark", {}, {364, 234});
        AddSprite(view, "Sky", sheet + card.theme.sky, {}, {336, 204});
        // Peaks and skyline take their tints from the card's theme, so a preview has the colours
        // of its own world. Both stand on the lower edge of the sky, 102 below the middle.
        AddSprite(view, "Peaks", sheet + "peaks", {0, -102}, {336, 150}).color = card.theme.far;
        AddSprite(view, "Skyline", sheet + card.theme.skyline, {0, -102}, {336, 110}).color = card.theme.near;
        AddSprite(view, "Ground", std::string("trap/terrain/") + card.theme.ground, {-40, -22}, {80, 80});
        // The two worlds show different heroes: the card on the left has the first character, the
        // one on the right the second.
        Bob(AddIcon(view, "Hero", Portrait(card.x < 0 ? 0 : 1), {0, 20}, 76).object(), {0, 6}, 0.8f);
        AddText(*dialog.panel, "Levels", card.levels, {card.x, -92}, InkText(24));
        // The world's type is part of the button's name, which tells the two buttons apart.
        AddButton(*dialog.panel, std::string("SetupGame:") + card.type, {card.x, -165},
                  {.size = {300, 76}, .label = card.label}, start);
    }
    AddCloseButton(dialog, "OnClickBackInWorldSelection", {ui, &UIManager::OnClickBackInWorldSelection});
    ui.worldSelectionScreen = dialog.object();
}

void AddCharacterSelection(Object& canvas, UIManager& ui, const Button& opener) {
    Dialog& dialog = AddDialog(canvas, "CharacterSelectionScreen", "Characters", {1160, 420});
    // The component sits on the UI manager's object and not in the dialog, so it does not go off
    // when the dialog is hidden.
    auto& selection = ui.object().Add<CharacterSelection>();
    Object& panel = dialog.panel->AddChild("CharacterSelectionPanel");
    for (int i = 0; i < TrapGameManager::characterCount; ++i) {
        // Six entries of 180 each run from -450 to 450 and fill the panel. More characters would
        // need a smaller step or a wider dialog.
        Object& entry = panel.AddChild("Entry", {-450 + 180 * static_cast<float>(i), 0});
        Breathe(AddIcon(entry, "Portrait", Portrait(i), {0, 60}, 160).object(), 0.04f, 1.6f);
        // Portraits and buttons are added in the same turn of the loop, so one index stands for
        // the same character in both lists.
        selection.portraits.push_back(Portrait(i));
        AddText(entry, "Name", characterNames[i], {0, -48}, InkText(28));
        // The index is captured by value, or every button would refer to a loop variable that no
        // longer exists.
        selection.selectButtons.emplace_back(
            AddButton(entry, fmt::format("SelectACharacter:{}", i), {0, -120},
                      {.size = {160, 64}, .label = "Select", .textSize = 26},
                      {selection, [&selection, i] { selection.SelectACharacter(i); }}));
    }
    // This is the icon on the main menu's button, which is why that menu has to be built before
    // this dialog.
    selection.chosenPortrait = opener.icon;
    AddCloseButton(dialog, "ClickToTurnOffCharacterSelectionScreen",
                   {ui, &UIManager::ClickToTurnOffCharacterSelectionScreen});
    // The manager is given the dialog and the panel inside it separately, so it can switch either
    // one.
    ui.storeScreen.screen = dialog.object();
    ui.storeScreen.characterSelectionPanel = panel;
}

void AddSettings(Object& canvas, UIManager& ui) {
    Dialog& dialog = AddDialog(canvas, "SettingsScreen", "Settings", {720, 420});
    Object& panel = *dialog.panel;
    // Returns only the "Off" picture. It is added after the "On" picture in the same place, so
    // showing or hiding it is enough to flip the switch. The whole area takes the touch, not just
    // the picture.
    const auto addSwitch = [&panel](const char* name, const char* label, float y, Action flip) -> Object& {
        AddText(panel, "Label", label, {-170, y}, InkText(34, {}, Align::left));
        Object& area = AddTouchArea(panel, name, {120, y}, {120, 70}, std::move(flip)).object();
        AddSprite(area, "On", "ui/switch-on");
        return AddSprite(area, "Off", "ui/switch-off").object();
    };
    ui.settingsScreen.soundOffGameobject =
        addSwitch("ToggleSoundEffects", "Sound", 90, {ui, &UIManager::ToggleSoundEffects});
    ui.settingsScreen.musicOffGameobject = addSwitch("ToggleMusic", "Music", 5, {ui, &UIManager::ToggleMusic});
    // The three buttons differ only in their labels, so they share size, tone and text size
    // through this.
    const auto look = [](const char* label) {
        return ButtonLook{.tone = palette::sky, .size = {200, 64}, .label = label, .textSize = 26};
    };
    AddButton(panel, "ClickToGoToFacebookPage", {-215, -120}, look("Facebook"),
              {ui, &UIManager::ClickToGoToFacebookPage});
    AddButton(panel, "ClickToGoToTwitterPage", {0, -120}, look("Twitter"), {ui, &UIManager::ClickToGoToTwitterPage});
    AddButton(panel, "OnClickInstagramButton", {215, -120}, look("Instagram"),
              {ui, &UIManager::OnClickInstagramButton});
    AddCloseButton(dialog, "ClickToTurnOffSettingsScreen", {ui, &UIManager::ClickToTurnOffSettingsScreen});
    ui.settingsScreen.screen = dialog.object();
}

void AddWhatsNew(Object& canvas, UIManager& ui) {
    constexpr std::pair<const char*, const char*> pages[] = {
        {"trap/things/boulder", "A new world: 19 levels, and not one of them honest."},
        {"trap/things/submarine", "A submarine! Do keep clear of your own bombs."},
        {"trap/heroes/mochi-portrait", "Six characters, all equally fragile."}};
    Dialog& dialog = AddDialog(canvas, "WhatsNewPanel", "What's new", {760, 460});
    // The size is that of the window through which one page is seen. Content, dots and both dot
    // pictures are set before the loop, which uses them.
    auto& pager = dialog.panel->AddChild("Pages", {0, 10}).Add<ScrollSnapRect>(Vec2{540, 320});
    pager.content = pager.object().AddChild("Content");
    // Starts one step of 44 to the left, which centres three dots. Another page needs another
    // start, -66 for four.
    pager.pageSelectionIcons = dialog.panel->AddChild("Dots", {-44, -175});
    pager.unselectedPage = "ui/ring";
    pager.selectedPage = "ui/dot";
    for (const auto& [picture, words] : pages) {
        Object& page = pager.content->AddChild("Page");
        AddIcon(page, "Picture", picture, {0, 55}, 160);
        AddText(page, "Words", words, {0, -85}, InkText(30, {500, 90}));
        // The number of dots so far gives the place of the next one: 0, 44 and 88. It is counted
        // before the new dot is added.
        AddIcon(*pager.pageSelectionIcons, "Dot", pager.unselectedPage,
                {44 * static_cast<float>(pager.pageSelectionIcons->childCount()), 0}, 22)
            .color = palette::plum.mid;
    }
    // There is one arrow picture, which points right, so here the icon alone is turned half round
    // and the button itself stays as it is.
    AddIconButton(*dialog.panel, "PreviousScreen", {-315, 0}, "icons/arrow", {pager, &ScrollSnapRect::PreviousScreen})
        .icon->object()
        .SetLocalRotation(180);
    AddIconButton(*dialog.panel, "NextScreen", {315, 0}, "icons/arrow", {pager, &ScrollSnapRect::NextScreen});
    AddCloseButton(dialog, "OnCloseWhatsNewPanel", {ui, &UIManager::OnCloseWhatsNewPanel});
    ui.whatsNewPanel = dialog.object();
}

void AddQuitQuestion(Object& canvas, UIManager& ui) {
    Dialog& dialog = AddDialog(canvas, "QuitMenuScreen", "Leaving?", {640, 320});
    AddText(*dialog.panel, "Words", "The traps will miss you.", {0, 35}, InkText(32));
    AddButton(*dialog.panel, "ClickOnYesQuitGame", {-145, -75}, {.tone = palette::coral, .label = "Leave"},
              {ui, &UIManager::ClickOnYesQuitGame});
    AddButton(*dialog.panel, "ClickOnDontQuitGame", {145, -75}, {.label = "Stay"},
              {ui, &UIManager::ClickOnDontQuitGame});
    // As with the other dialogs, the manager gets the dialog's object, through which the whole
    // question can be shown or hidden.
    ui.quitMenuScreen.screen = dialog.object();
}

/// For developers: a button for every level.
Object& AddLevelPicker(Object& canvas, TrapGameManager& game) {
    Object& picker = AddDimmer(canvas);
    AddText(picker, "FPS", "", {0, 320}, WhiteText(28)).object().Add<FPSDisplay>();
    for (const LevelSet world : {LevelSet::classic, LevelSet::newWorld}) {
        const bool isClassic = world == LevelSet::classic;
        // The levels are counted as children of the two worlds at this moment, so they have to be
        // built before the menus. One added later gets no button.
        for (int i = 0; i < (isClassic ? game.classicWorldParent : game.newWorldParent)->childCount(); ++i) {
            // Ten buttons to a row, 90 apart, in whole-number division: level index 12 is in
            // column 2 of the second row, at (-225, 110) for the classic world. That world has
            // room for three rows before it meets the other's first one at -60.
            const Vec2 place = Vec2{i % 10, -(i / 10)} * 90.0f + Vec2{-405, isClassic ? 200 : -60};
            Button& button =
                AddButton(picker, "TestModePlayLevel", place, {.size = {80, 70}, .label = std::to_string(i + 1)});
            // The level's data travels on the button's own object, which the click hands to the
            // game. So one handler serves all the buttons.
            auto& data = button.object().Add<TestLevelsData>();
            data.world = world;
            data.levelNum = i;
            // Both ends of the range are included. Levels outside it keep the default controls.
            if (isClassic && i >= levels::firstUnderwater && i <= levels::surfacing)
                data.controls = CurrentControls::underWater;
            button.clicked.Add(game, [&game, &button] { game.TestModePlayLevel(button.object()); });
        }
    }
    return picker;
}

}  // namespace

// The game's object must already have its UI manager, as it is used without a test. The main menu
// comes first, because the character selection needs its button. The other dialogs depend only on
// the manager and the game, and could change places.
void AddMenus(Object& canvas, TrapGameManager& game) {
    UIManager& ui = *game.object().Get<UIManager>();
    const Button& characters = AddMainMenu(canvas, ui, game);
    AddWorldSelection(canvas, ui, game);
    AddCharacterSelection(canvas, ui, characters);
    AddSettings(canvas, ui);
    AddWhatsNew(canvas, ui);
    AddQuitQuestion(canvas, ui);
    // Outside test mode no picker is built, and testUI is not set here.
    if (game.testModeOn) ui.testUI = AddLevelPicker(canvas, game);
}

}  // namespace trap
