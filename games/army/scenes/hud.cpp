// The battle's buttons, and the counters that stay in sight over the panels and the level select.
#include <fmt/core.h>

#include "engine/animation/motions.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"
#include "engine/ui/button.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/army/battle/player_temp.h"
#include "games/army/battle/waves.h"
#include "games/army/data/costumes.h"
#include "games/army/hud/battle_hud.h"
#include "games/army/hud/videos.h"
#include "games/army/scenes/parts.h"
#include "games/army/screens/iap_coin1.h"
#include "games/army/screens/state_pau_game.h"

namespace army {

using engine::Action;
using engine::AddButton;
using engine::AddIcon;
using engine::AddIconButton;
using engine::AddPill;
using engine::AddText;
using engine::AddTouchArea;
using engine::Button;
using engine::ButtonLook;
using engine::CanvasGroup;
using engine::CircleCollider;
using engine::Image;
using engine::Input;
using engine::Object;
using engine::Sprite;
using engine::Sway;
using engine::Tone;
using engine::Vec2;
using engine::WhiteText;
namespace palette = engine::palette;

namespace {

constexpr float topRow = 320;
constexpr float bottomRow = -298;
constexpr Vec2 bigButton{96, 92};
constexpr Vec2 pillSize{176, 48};

/// A pill that shows the counter, and takes touches.
Object& AddCounter(Object& canvas, const char* name, const char* label, float x, Image icon, Counter& counter,
                   Action onClick) {
    // The touch area is the parent and the pill its child, so a tap counts over a height of 64.
    Button& button = AddTouchArea(canvas, name, {x, topRow}, {pillSize.x, 64}, std::move(onClick));
    counter.ShowOn(AddPill(button.object(), label, {}, pillSize.x, std::move(icon)));
    // The pill is the button's first child and serves as its face. Anything added to the button
    // before it would be taken instead.
    button.face = button.object().Child(0).Get<Sprite>();
    return button.object();
}

// Returns the energy icon, which AddHud passes on to BuildHeroScene for the pools.
Object& AddCounters(const Stage& stage, BattleHud& hud) {
    Object& canvas = stage.AddOverlay("Counters", order::counters);
    HeroGame& game = stage.game;
    // AddCounter takes its action by value, so the coin and energy counters can both be given this
    // one.
    const Action exchange = hud.AfterTutorial([] { IAP_COIN1::instance->ShowIAP(); });
    const Action promo = hud.AfterTutorial([] {
        HeroGame::SetTemplateNormalSpeedGame();
        AdsVideo::ShowPromo();
    });
    // Of the three counters, this one joins game.hud, the list that also gets the Hud canvas.
    // Energy and diamonds are left out of it.
    game.hud.emplace_back(AddCounter(canvas, "COIN", "TextCoin", -538, "army/props/coin", game.Coin, exchange));
    Object& energy = AddCounter(canvas, "ENERGY", "TextE", -352, "army/props/energy", game.E, exchange);
    AddCounter(canvas, "FreeDiamonNew", "TextDiamond", -166, "army/props/diamond", game.Diamond, promo);

    // The path follows from the label "TextE" given above, and the result is dereferenced at once,
    // so the two must change together. The icon gets its new name after the lookup.
    Object& icon = *energy.Find("TextEPill/Icon");
    icon.name = "IconE";
    icon.Add<CircleCollider>(26.0f).trigger = true;
    return icon;
}

void AddDiamondVideo(const Stage& stage) {
    // The label is built from the constant that BonusVideo pays out, so a change of the reward
    // shows here as well, now as "+2".
    const ButtonLook look{.tone = palette::sky,
                          .size = {116, 54},
                          .label = fmt::format("+{}", AdsVideo::diamonds),
                          .icon = "icons/video",
                          .textSize = 26};
    Button& button = AddButton(stage.AddOverlay("Video", order::video), "AdsVideo", {-10, topRow + 3}, look);
    AddIcon(button.face->object(), "Diamond", "army/props/diamond", {54, 16}, 30);
    // AdsVideo::Refresh sets the alpha of this group without a check, so it must be on the same
    // object, and it is added before the component.
    button.object().Add<CanvasGroup>();
    button.pressed.Add(button.object().Add<AdsVideo>(), &AdsVideo::ShowVideo);
}

// The component sits on a holder with the button below it. Hiding and the zoom effect act on the
// holder, while the swaying acts on the button, so the two motions do not share an object.
void AddCoinOffer(Object& canvas, BattleHud& hud) {
    // In the corner under the castle, where no fighter goes: a boss at the top of the field reaches high.
    Object& offer = canvas.AddChild("VideoGold", {-536, bottomRow});
    VideoGold& video = offer.Add<VideoGold>();
    const ButtonLook look{
        .tone = palette::sun, .size = {170, 64}, .label = fmt::format("+{}", VideoGold::coins), .icon = "icons/video"};
    Button& button = AddButton(offer, "VideoAdsGold", {}, look, hud.AfterTutorial([&video] { video.ShowVideo(); }));
    AddIcon(button.face->object(), "Coin", "army/props/coin", {80, 24}, 36);
    Sway(button.object(), 3, 1.2f);
    // Hidden until CheckAppear finds a video. The constructor has already set the instance, so the
    // offer can still be reached.
    video.Hide();
}

// Creates the waves and hands the game the labels it has to keep current: the time to the next
// wave and the speed, which starts as "X1".
void AddTopRow(const Stage& stage, Object& canvas, BattleHud& hud) {
    HeroGame& game = stage.game;
    game.waves = stage.Add<Waves>("Waves");
    game.waves->_textMeshNextTime = AddText(canvas, "TextTimeNextLV", "", {266, topRow}, WhiteText(30));

    Button& speed = AddButton(canvas, "X", {508, topRow}, {.tone = palette::sun, .size = {80, 60}, .label = "X1"},
                              hud.AfterTutorial([&game] { game.UpdateSpeedGame(); }));
    speed.keys = {"X"};
    speed.label->object().name = "TextSpeedGame";
    game._textMeshSpeedGame = speed.label;
    const Action pause = hud.AfterTutorial([] { StatePauGame::instance->InitState(); });
    // The P key and the back key do the same as a tap on this button.
    AddIconButton(canvas, "IconPause", {592, topRow - 2}, "icons/pause", pause).keys = {"P", Input::backKey};
}

// The icon is added apart from the look, at a size of 76, and kept in button.icon so that the
// caller can still change it.
Button& AddBigButton(Object& parent, std::string name, float x, const Tone& tone, Image icon, Action onClick) {
    Button& button =
        AddButton(parent, std::move(name), {x, bottomRow}, {.tone = tone, .size = bigButton}, std::move(onClick));
    button.icon = AddIcon(button.face->object(), "Icon", std::move(icon), {}, 76);
    return button;
}

void AddBottomRow(Object& canvas, BattleHud& hud, PlayerTemp& placing) {
    // The worker's price is written once from its constant, unlike the unit's cost below, whose
    // label starts empty.
    AddPill(canvas, "TextCostDan", {-232, bottomRow - 16}, 124, "army/props/coin", std::to_string(Define::CostWorker));
    Button& worker = AddBigButton(canvas, "IconBuyDan", -346, palette::sun, "army/heroes/worker-portrait",
                                  {hud, &BattleHud::BuyWorker});
    worker.keys = {"W"};
    worker.object().Add<CanvasGroup>();
    hud.workerButton = worker;

    // The tutorial finds the first unit as "IconLinh/0", so this name and the bare numbers of the
    // buttons are part of its lookup.
    Object& units = canvas.AddChild("IconLinh");
    for (const Element element : elements) {
        const int number = element;
        // The element is captured by value because the loop variable is gone by the time of a tap.
        // Number 0 gives x -70, number 1 gives x 36, and so on in steps of 106.
        Button& button = AddBigButton(units, std::to_string(number), static_cast<float>(106 * number - 70),
                                      palette::plum, {}, {hud, [&hud, element] { hud.PickUnit(element); }});
        // The button was made with an empty icon; the portrait goes in here and sits 9 lower than
        // the middle.
        button.icon->image = HeroPortrait(element);
        button.icon->object().SetLocalPosition(Vec2{0, -9});
        // Keys count from 1 and elements from 0, so number 0 answers to key "1".
        button.keys = {std::to_string(number + 1)};
    }
    placing._textMeshCostPlayer = AddPill(units, "TextCostPlayer", {364, bottomRow - 16}, 124, "army/props/coin");

    AddBigButton(canvas, "IconUpdateSkill", 574, palette::leaf, "army/props/upgrade", {hud, &BattleHud::OpenUpgrades})
        .keys = {"U"};
}

}  // namespace

// BattleHud comes first, since the rows bind their buttons to it. The canvas must keep the name
// "Hud", by which the tutorial finds it below the camera.
Object& AddHud(const Stage& stage, PlayerTemp& placing) {
    BattleHud& hud = stage.Add<BattleHud>("BattleHud");
    Object& canvas = stage.AddOverlay("Hud", order::hud);
    stage.game.hud.emplace_back(canvas);
    AddTopRow(stage, canvas, hud);
    AddBottomRow(canvas, hud, placing);
    AddCoinOffer(canvas, hud);
    AddDiamondVideo(stage);
    return AddCounters(stage, hud);
}

}  // namespace army
