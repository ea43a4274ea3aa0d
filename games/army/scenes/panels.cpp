// What opens over the battle: the pause panel, the exchange, the result and the rating dialog.
#include <fmt/core.h>

#include "engine/animation/motions.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/platform/input.h"
#include "engine/render/image.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/dialog.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/army/data/costumes.h"
#include "games/army/hud/videos.h"
#include "games/army/scenes/parts.h"
#include "games/army/screens/iap_coin1.h"
#include "games/army/screens/rate2.h"
#include "games/army/screens/state_pau_game.h"
#include "games/army/screens/state_win_lose.h"
#include "services/shared/back_to_hub.h"

namespace army {

using engine::Action;
using engine::AddButton;
using engine::AddCloseButton;
using engine::AddDialog;
using engine::AddDimmer;
using engine::AddIcon;
using engine::AddSprite;
using engine::AddStarRow;
using engine::AddText;
using engine::AddTouchArea;
using engine::Bob;
using engine::Breathe;
using engine::Button;
using engine::ButtonLook;
using engine::Dialog;
using engine::Image;
using engine::InkText;
using engine::Input;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::Screen;
using engine::Spin;
using engine::Sprite;
using engine::Tone;
using engine::TonedText;
using engine::Vec2;
using engine::WhiteText;
using services::BackToHub;
namespace palette = engine::palette;

namespace {

// The StatePauGame component sits on the dialog's own object, and the buttons sit on the panel
// inside it. Each action is bound to the component. Buttons stand in two columns whose centres are
// 320 apart, which leaves 20 between buttons 300 wide; the rows are 104 apart.
void AddPause(Object& canvas) {
    Dialog& dialog = AddDialog(canvas, "PauseGame", "Pause", {720, 430});
    StatePauGame& pause = dialog.object().Add<StatePauGame>();
    // The icon and the action come by value and are moved on, so each call hands over its own. The
    // returned reference lets the caller keep the button or give it keys.
    const auto add = [&](const char* name, Vec2 position, const Tone& tone, const char* label, Image icon,
                         Action onClick) -> Button& {
        const ButtonLook look{.tone = tone, .size = {300, 76}, .label = label, .icon = std::move(icon), .textSize = 28};
        return AddButton(*dialog.panel, name, position, look, std::move(onClick));
    };
    // The toggle keeps its button together with both icons, the "on" one first. The button is
    // built with that same first icon, so a change of picture has to be made in both places.
    pause.music = {
        "Music",
        add("IconMusic", {-160, 96}, palette::plum, "Music", "icons/music-on", {pause, &StatePauGame::ToggleMusic}),
        {"icons/music-on", "icons/music-off"}};
    pause.sfx = {"Sfx   ",
                 add("IconSfx", {160, 96}, palette::plum, "Sfx", "icons/sound-on", {pause, &StatePauGame::ToggleSfx}),
                 {"icons/sound-on", "icons/sound-off"}};
    add("Rating", {-160, -8}, palette::sky, "Rate us", "icons/star", {pause, &StatePauGame::Rate});
    add("Leader", {160, -8}, palette::sky, "Leaderboard", "icons/trophy", {pause, &StatePauGame::ShowLeaders});
    // Unlike its neighbours, this button runs a free function from the services and not a method
    // of the pause component.
    add("BackMM", {-160, -112}, palette::coral, "Leave", "icons/home", {pause, BackToHub});
    add("IconClose", {160, -112}, palette::leaf, "Resume", "icons/play", {pause, &StatePauGame::Close}).keys = {
        "P", Input::backKey};
}

// Builds one card of the exchange. For rows 0 to 3 the x is -342, -114, 114 and 342, so four cards
// lie evenly about the middle, with 16 between cards 212 wide. The row also picks the picture, so
// packCount may not exceed the number of pictures.
void AddPack(Object& packs, IAP_COIN1& exchange, int row) {
    constexpr std::array pictures{"coins-few", "coins-many", "energy-few", "energy-many"};
    const IAP_COIN1::Pack pack = IAP_COIN1::PackOf(row);
    Object& card = AddSprite(packs, "Pack", "ui/panel-dark", {228 * row - 342, 0}, {212, 310}).object();
    const ButtonLook look{.size = {168, 64}, .label = pack.PriceText(), .icon = "army/props/diamond"};
    // The pack is captured by value because the local one is gone when this function returns and
    // the button is pressed later. The exchange is captured by reference, as it is a component
    // that lives on the dialog.
    AddButton(card, fmt::format("IAP_COIN{}", row), {0, -98}, look,
              {exchange, [&exchange, pack] { exchange.Exchange(pack); }});
    AddText(card, "Amount", pack.AmountText(), {0, 116}, TonedText(palette::sun, 30));
    AddSprite(card, "Glow", "ui/glow", {0, 16}, {200, 200}).color = palette::sun.light.WithAlpha(0.6f);
    // The motion is put on the picture's object alone, so the glow behind it stays still.
    Bob(AddSprite(card, "Picture", fmt::format("army/props/{}", pictures[row]), {0, 16}).object(), {0, 3}, 2);
}

// The four cards take up 896 of the panel's 990, which leaves 47 at either side. A fifth pack
// would need a wider panel or other spacing in AddPack.
void AddExchange(Object& canvas) {
    Dialog& dialog = AddDialog(canvas, "StateIAP", "Diamond Exchange", {990, 530});
    IAP_COIN1& exchange = dialog.object().Add<IAP_COIN1>();
    Object& panel = *dialog.panel;
    // Everything added to the panel is placed relative to it and moves down by these 36 as well:
    // the row of packs at 44 ends up 8 above the dialog's middle.
    panel.SetLocalPosition(Vec2{0, -36});
    Object& packs = panel.AddChild("IAPCoinPack", {0, 44});
    for (int row = 0; row < IAP_COIN1::packCount; ++row) AddPack(packs, exchange, row);

    // The exchange is closed before the promo is asked for, so the two calls must keep this order.
    // The capture refers to the component itself and not to a local, so it still holds after this
    // function has returned.
    const auto offerFree = [&exchange] {
        exchange.Close();
        AdsVideo::ShowPromo();
    };
    const ButtonLook look{.tone = palette::sky, .size = {340, 72}, .label = "Free Diamond", .icon = "icons/gift"};
    AddButton(panel, "FreeDia", {0, -174}, look, {exchange, offerFree});
    AddCloseButton(dialog, "IconCloseIAP", {exchange, &IAP_COIN1::Close}).keys = {Input::backKey};
}

/// An emblem over a title. The middle of the screen is left to the hint.
Object& AddOutcome(Object& board, std::string name, Image emblem, std::string title, const Tone& tone) {
    Object& look = board.AddChild(std::move(name));
    Sprite& rays = AddSprite(look, "Rays", "ui/rays", {0, 160}, {620, 620});
    rays.color = tone.mid.WithAlpha(0.6f);
    // Only the rays turn. The emblem is a separate child with a motion of its own, so it stays
    // upright in front of them.
    Spin(rays.object(), -24);
    Breathe(AddIcon(look, "Emblem", std::move(emblem), {0, 156}, 210).object(), 0.02f, 2);
    AddText(look, "Title", std::move(title), {0, -100}, TonedText(tone, 92));
    // The caller keeps this object as the whole look: whatever it adds beneath, such as the
    // confetti or the advice, is shown and hidden with it.
    return look;
}

void AddCheer(Object& look) {
    look.AddChild("Confetti", {0, 380})
        .Add<Particles>(
            ParticleStyle{.image = "ui/confetti",
                          .colors = {palette::sun.light, palette::leaf.light, palette::sky.light, palette::coral.mid},
                          .rate = 36,
                          .area = {1280, 0},
                          .direction = -90,
                          .spread = 40,
                          .speed = {160, 320},
                          .life = {2.5f, 3.5f},
                          .spin = {-400, 400},
                          .endScale = 1});
    for (const Element element : elements) {
        // Element values 0 to 3 give x -195, -65, 65 and 195, so the four heroes stand centred in
        // a row below the title.
        const Vec2 at{130 * static_cast<float>(element) - 195, -240};
        Bob(AddSprite(look, "Hero", HeroPortrait(element), at).object(), {0, 12}, 0.5f);
    }
}

// Puts the dialog together by hand, without AddDialog, as this screen has no title bar or plate.
// The dimmer and the panel must therefore be set here.
void AddResult(Object& canvas) {
    Object& screen = canvas.AddChild("StateWinLose");
    // The screen is switched off before any component is added, so it is built hidden and stays so
    // until it is activated.
    screen.SetActive(false);
    Dialog& dialog = screen.Add<Dialog>();
    dialog.dimmer = AddDimmer(screen);
    dialog.panel = screen.AddChild("Board");

    StateWinLose& result = screen.Add<StateWinLose>();
    // Both outcomes are built up front on the same board and at the same place, so only one of
    // them should be active at a time.
    result.winLook = AddOutcome(*dialog.panel, "Win", "army/props/crest", "Victory!", palette::sun);
    AddCheer(*result.winLook);
    result.loseLook = AddOutcome(*dialog.panel, "Lose", "army/props/crest-broken", "Defeat", palette::coral);
    AddText(*result.loseLook, "Advice", "Your energy is kept: upgrade your army and try again.", {0, -200},
            WhiteText(28));
    // The touch area has the size of the whole screen, so a touch anywhere continues. The two keys
    // do the same.
    AddTouchArea(screen, "Continue", {}, Screen::landscapeSize, {result, &StateWinLose::Continue}).keys = {"Return",
                                                                                                           "Space"};
}

void AddRating(Object& canvas) {
    Dialog& dialog = AddDialog(canvas, "RateDialog", "Rate the game", {680, 420});
    rate2& rating = dialog.object().Add<rate2>();
    Object& panel = *dialog.panel;
    AddText(panel, "Question", "How do you like Elemental Army?", {0, 108}, InkText(32));
    // Makes the object name from the number of the star: 3 gives "OnRateDialogStar3Click".
    const auto starName = [](int stars) { return fmt::format("OnRateDialogStar{}Click", stars); };
    rating.stars = AddStarRow(panel, {0, 14}, starName, {rating, &rate2::OnRateDialogStarClick});
    rating._buttonConfirm =
        AddButton(panel, "OKConfirm", {0, -108}, {.label = "OK", .icon = "icons/check"}, {rating, &rate2::OKConfirm})
            .object();
    // The thanks share the place of the OK button, so one is meant to give way to the other. The
    // text starts empty and covers nothing until it is set.
    rating._appearConfirm = AddText(panel, "Thanks", "", {0, -108}, WhiteText(30));
}

}  // namespace

// All the panels share one canvas at order 30. That puts them over the HUD (10) and the level
// select (20) but under the counters (40), which stay in sight while a panel is open.
void AddPanels(const Stage& stage) {
    Object& canvas = stage.AddOverlay("Panels", order::panels);
    AddPause(canvas);
    AddUpgradePanel(canvas);
    AddExchange(canvas);
    AddResult(canvas);
    AddRating(canvas);
}

}  // namespace army
