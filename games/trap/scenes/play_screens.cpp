// What lies over a level: the controls, the lives and the air, and the prompts that interrupt play.
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/ease.h"
#include "engine/animation/motions.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "engine/ui/slider.h"
#include "games/trap/scenes/scenes.h"
#include "games/trap/screens/character_picture.h"
#include "games/trap/screens/lives_manager.h"
#include "games/trap/screens/low_bar_warning.h"
#include "games/trap/screens/ui_manager.h"

namespace trap {

using engine::AddBar;
using engine::AddButton;
using engine::AddDialog;
using engine::AddIcon;
using engine::AddIconButton;
using engine::AddPlate;
using engine::AddSprite;
using engine::AddText;
using engine::Button;
using engine::ButtonLook;
using engine::CanvasGroup;
using engine::Clip;
using engine::ClipPlayer;
using engine::Image;
using engine::InkText;
using engine::Object;
using engine::Ref;
using engine::Slider;
using engine::Sprite;
using engine::Sway;
using engine::Vec2;
using engine::WhiteText;
namespace ease = engine::ease;
namespace palette = engine::palette;

namespace {

// Builds four round buttons along the bottom edge from one table. Each row holds the place, the
// turn of the arrow, two keys and the pair of TrapGameManager methods to call, so a new control
// needs just a new row.
void AddControls(Object& screen, TrapGameManager& game) {
    // Keys go through the buttons, so that a prompt over them keeps them from the player as it does touches.
    struct Control {
        const char* arrow;
        const char* letter;
        const char* name;
        float x;
        float turn;
        void (TrapGameManager::*down)();
        void (TrapGameManager::*up)();
    };
    using Game = TrapGameManager;
    // The arrow picture points right when unturned, as the Right row with its 0 shows: 180 makes
    // it point left, -90 down and 90 up.
    constexpr Control controls[] = {
        {"Left", "A", "LeftButtonDown", -560, 180, &Game::LeftButtonDown, &Game::LeftButtonUp},
        {"Right", "D", "RightButtonDown", -430, 0, &Game::RightButtonDown, &Game::RightButtonUp},
        {"Down", "S", "CrouchButtonDown", 430, -90, &Game::CrouchButtonDown, &Game::CrouchButtonUp},
        {"Up", "Space", "JumpButtonDown", 560, 90, &Game::JumpButtonDown, &Game::JumpButtonUp}};
    for (const Control& control : controls) {
        Button& button = AddButton(screen, control.name, {control.x, -286},
                                   {.tone = palette::cream, .size = Vec2{104}, .icon = "icons/arrow", .round = true});
        // 130 is exactly the distance between the neighbours, from -560 to -430 and from 430 to
        // 560, so two buttons of this size meet side by side without overlapping, though the look
        // is drawn at 104.
        button.size = Vec2{130};
        button.keys = {control.arrow, control.letter};
        // The icon alone is turned, not the button it sits on.
        button.icon->object().SetLocalRotation(control.turn);
        // Half see-through, so that the level can still be made out behind the buttons.
        button.object().Add<CanvasGroup>().alpha = 0.6f;
        // Press and release are both bound, as the game learns from the second that a control is
        // no longer held.
        button.pressed.Add(game, control.down);
        button.released.Add(game, control.up);
    }
}

// Puts the LivesManager on the game's object and hands it both rows. Both are needed even though
// one is in use, because the manager's OnStart and SetLivesSprite go through the two of them
// without a check.
void AddLives(Object& screen, TrapGameManager& game) {
    auto& lives = game.object().Add<LivesManager>();
    Object& plate = AddPlate(screen, "LivesPlate", {-456, 328}, {344, 48});
    plate.Get<Sprite>()->color = palette::cream.mid.WithAlpha(0.85f);
    const auto addBar = [&plate](const char* name, int icons, float spacing, float size) -> Object& {
        Object& bar = plate.AddChild(name);
        // Centres the row on the plate. Ten icons 32 apart start at -32 * 9 / 2 = -144 and end at
        // 144; twenty icons 16 apart run from -152 to 152. With half an icon added, both stay
        // within the plate's half width of 172.
        const float first = -spacing * static_cast<float>(icons - 1) / 2;
        // The icons are added from left to right as direct children, because LivesManager hides
        // Child(currentLives): lives vanish from the right end.
        for (int i = 0; i < icons; ++i)
            AddIcon(bar, "Life", Portrait(0), {first + spacing * static_cast<float>(i), 2}, size);
        return bar;
    };
    lives.liveBarParent10 = addBar("Lives", 10, 32, 40);
    lives.livesBarParent20 = addBar("Lives20", 20, 16, 22);
    // Filled in character order, as SetLivesSprite indexes it by character and falls back on the
    // last entry, so it must not stay empty.
    for (int i = 0; i < TrapGameManager::characterCount; ++i) lives.characterSprites.push_back(Portrait(i));
}

/// The air bar, and the arrow that marks a player who is above the screen.
void AddFollowers(Object& canvas, TrapGameManager& game) {
    // Over the player's head, and kept whole on the screen when the player is at its edge.
    constexpr float iconSide = 46, barWidth = 104, gap = 2;
    // (46 + 2 + 104) / 2 = 76. The icon's centre then lies at 23 - 76 = -53 and the bar's at 76 -
    // 52 = 24, so the icon spans -76 to -30 and the bar -28 to 76, with the gap of 2 between them.
    constexpr float halfWidth = (iconSide + gap + barWidth) / 2;
    Object& bar = canvas.AddChild("OxygenBar");
    AddIcon(bar, "AirIcon", "icons/air", {iconSide / 2 - halfWidth, 2}, iconSide);
    Slider& air = AddBar(bar, "Air", {halfWidth - barWidth / 2, 0}, barWidth, palette::cream);
    auto& warning = bar.Add<LowBarWarning>();
    warning.bar = air;
    // The largest scale LowBarWarning gives the bar, reached when its wave is 1.
    const float throb = 1 + warning.growth;
    game.oxygenBarImage = bar.Add<UIAnchor>();
    game.oxygenBarImage->screenOffset = {0, 72};
    // Half the width and half the height at the peak of the throb, plus a margin of 4. Measured at
    // rest, the bar would stick out over the edge whenever it swelled there.
    game.oxygenBarImage->keepInside = Vec2{halfWidth, iconSide / 2} * throb + 4.0f;
    bar.SetActive(false);
    // All the characters share this one bar. They must already be in game.characters, so
    // AddCharacters has to run before this.
    for (const Ref<Object>& character : game.characters) {
        character->Get<PlayerOxygenBar>()->oxygenBar = bar;
        character->Get<PlayerOxygenBar>()->oxygenBarImage = air;
    }

    Object& arrow = AddIcon(canvas, "UIArrow", "icons/arrow", {}, 44).object();
    // Turned by 90, the right-pointing picture points up, towards the player above.
    arrow.SetLocalRotation(90);
    arrow.Add<UIAnchor>().screenOffset = {0, -60};
    arrow.SetActive(false);
    // Level 8 of the second world reaches the arrow through the AnimationTriggerManager, which
    // must be on the game's own object by now.
    game.object().Get<AnimationTriggerManager>()->w2Level8Objects.UIArrow = arrow;
}

/// A dialog with a face and a few words, and room for buttons below.
Object& AddPrompt(Object& canvas, std::string name, std::string title, Image face, std::string words) {
    // The panel is returned because the buttons go on it. The callers store its parent as the
    // screen, so that the whole dialog is shown or hidden and not the panel alone.
    Object& panel = *AddDialog(canvas, std::move(name), std::move(title), {680, 400}).panel;
    Sway(AddIcon(panel, "Picture", std::move(face), {-210, 40}, 140).object(), 6, 2);
    AddText(panel, "Words", std::move(words), {80, 40}, InkText(30, {420, 160}));
    return panel;
}

}  // namespace

// Builds the dialogs and hands them to the UIManager, which must already sit on the game's object.
// The buttons call its methods directly.
void AddPrompts(Object& canvas, TrapGameManager& game) {
    UIManager& ui = *game.object().Get<UIManager>();
    // The two places for buttons in the lower part of the 400 high panel. The words reach down to
    // 40 - 80 = -40 and the picture to 40 - 70 = -30, which leaves the space round -115 free.
    constexpr Vec2 left{-150, -115}, right{150, -115};
    const ButtonLook menu{.tone = palette::sky, .label = "Menu", .icon = "icons/home"};
    Object& pause = AddPrompt(canvas, "PauseScreen", "Paused", Portrait(0), "Take your time. The traps can wait.");
    // Portrait(0) is just the picture to begin with. CharacterPicture swaps in the face of the
    // character being played when the prompt is enabled, and it needs the pictures in character
    // order.
    auto& face = pause.Find("Picture")->Add<CharacterPicture>();
    for (int i = 0; i < TrapGameManager::characterCount; ++i) face.pictures.push_back(Portrait(i));
    AddButton(pause, "ReloadGame", left, menu, {ui, &UIManager::ReloadGame});
    // P is the key of the pause button on the gameplay screen as well, so one key both opens this
    // prompt and closes it.
    AddButton(pause, "ClickToUnPauseGame", right, {.label = "Resume", .icon = "icons/play"},
              {ui, &UIManager::ClickToUnPauseGame})
        .keys = {"P"};
    ui.gamePauseScreen.screen = pause.parent();

    Object& rate = AddPrompt(canvas, "RateScreen", "Having fun?", "ui/star",
                             "Still alive, more or less! Would you rate the game?");
    AddButton(rate, "NoRate", left, {.tone = palette::slate, .label = "Not now"}, {ui, &UIManager::NoRate});
    AddButton(rate, "OnClickRateScreen", right, {.label = "Rate", .icon = "icons/star"},
              {ui, &UIManager::OnClickRateScreen});
    ui.RateScreen = rate.parent();

    Object& over = AddPrompt(canvas, "GameOverScreen", "Game Over", "trap/things/boulder",
                             "The flag was the last trap. You have now fallen for them all!");
    ui.gameOverScreen.mainMenuBtn = AddButton(over, "ReloadGame", right, menu, {ui, &UIManager::ReloadGame}).object();
    Button& again = AddButton(over, "ContinueByWatchingAd", left, {.label = "Continue", .icon = "icons/video"},
                              {ui, &UIManager::ContinueByWatchingAd});
    ui.gameOverScreen.continueButton = again;
    // A child of the button, so it moves, shows and hides with it. It sits 56 above the button's
    // centre and is empty until a text is set.
    ui.gameOverScreen.remainingChancesText = AddText(again.object(), "RemainingChancesText", "", {0, 56}, InkText(20));
    ui.gameOverScreen.screen = over.parent();

    Object& complete =
        AddPrompt(canvas, "GameCompleteScreen", "Well done!", "icons/trophy", "Every trap is behind you.");
    AddButton(complete, "ReloadGame", right, menu, {ui, &UIManager::ReloadGame});
    ui.gameCompleteScreen.screen = complete.parent();
    // Has no buttons, so the player cannot dismiss it from here.
    ui.loadingScreen.screen = AddPrompt(canvas, "LoadingScreen", "Loading", "icons/video", "One moment...").parent();
    // Read back from the UIManager, so this must come after the game over prompt has been built.
    game.continueButton = ui.gameOverScreen.continueButton->object();

    // Over the prompts, as it tells why one of them is back.
    ui.genericMessageText = AddText(canvas, "GenericMessage", "", {0, -280}, WhiteText(28, {900, 90}));
}

// Builds what belongs to play and hands it to the managers. The UIManager, the
// AnimationTriggerManager and the characters must exist beforehand. The followers go onto the
// canvas first, so the controls and the lives lie in front of them.
void AddPlayScreens(Object& canvas, TrapGameManager& game) {
    UIManager& ui = *game.object().Get<UIManager>();
    AddFollowers(canvas, game);
    Object& screen = canvas.AddChild("GameplayScreen");
    screen.SetActive(false);
    ui.mainGameplayScreen.screen = screen;
    AddLives(screen, game);
    game.levelNumberText = AddText(screen, "LevelNumber", "1", {0, 336}, WhiteText(44));
    AddIconButton(screen, "ClickOnPauseButton", {594, 320}, "icons/pause", {ui, &UIManager::ClickOnPauseButton})
        .keys = {"P"};
    AddControls(screen, game);

    // Hangs on the canvas and not on the gameplay screen, so it can be seen while that screen is
    // hidden.
    Object& intermission = AddSprite(canvas, "CommercialBreak", "ui/ribbon", {0, 290}, {560, 76}).object();
    AddText(intermission, "Words", "Ouch! Back after this break...", {0, 7}, WhiteText(30));
    // Being enabled is what starts the drop: from 420 down to the resting height of 290 in 0.3
    // seconds, going a little past it and settling back.
    intermission.Add<ClipPlayer>(Clip("Drop", 0.3f).Position("", {{0, {0, 420}}, {0.3f, {0, 290}, ease::OutBack}}))
        .playOnEnable = true;
    // Hidden once it is complete, so that activating it later sets off the drop.
    intermission.SetActive(false);
    ui.commercialBreakPanel = intermission;
}

}  // namespace trap
