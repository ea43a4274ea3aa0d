// What a round shows over the fruit: the score, the clock or the miss marks, the combos and the banners.
#include "games/fruit/round/generic_ui_element_fade.h"
#include "games/fruit/round/settings_and_pause_menu.h"
#include "games/fruit/round/show_cut_fruit_ui.h"
#include "games/fruit/scenes/parts.h"
#include "games/fruit/slicing/fruit_destroy_combo.h"
#include "games/fruit/utility/movers.h"
#include "games/fruit/utility/removal.h"

namespace fruit {
namespace {

constexpr const char* hints[] = {
    // by mode
    "Let no fruit fall, and touch no bomb",
    "Bananas help, firecrackers cost ten",
    "Nothing but fruit. Take your time",
};

/// Swells to `peak`, and settles to `rest`.
Clip Pop(std::string name, float peak, float rest = 1) {
    return Clip(std::move(name), 0.3f).Scale("", {{0, Vec2{peak}}, {0.3f, Vec2{rest}, ease::OutBack}});
}

void PopOnTrigger(Object& object, const char* trigger, Clip clip) {
    Animator& animator = object.Add<Animator>();
    animator.transitions = {{.to = clip.name, .when = trigger}};
    animator.Add(Clip("Idle", 1)).Add(std::move(clip));
}

void SlideIn(Object& object, Vec2 from, float delay) {
    AnimationCurveMover& mover = object.Add<AnimationCurveMover>();
    mover.slideFromDistance = from;
    mover.moveDelayTime = delay;
    mover.moveSpeed = 2;
    mover.destroyAfterMove = true;
}

void AddScores(Object& canvas, FruitGameController& game) {
    Object& board = AddPlate(canvas, "Scoreboard", {-510, 306}, {220, 72});
    Object& icon = AddSprite(board, "Pineapple", Prop("pineapple"), {-72, 2}).object();
    icon.tag = Tags::PineappleTweenIcon;
    PopOnTrigger(icon, Tags::cutFruitAnimationTrigger, Pop("Cut", 1.35f));
    AddIcon(board, "Trophy", "icons/trophy", {-72, -64}, 34);

    Object& hint = canvas.AddChild("Hint", {0, -180});
    FadeTo(hint, 0, 0.4f).After(3);
    ShowCutFruitUI& sets = canvas.Add<ShowCutFruitUI>();
    for (const GameModes mode : allModes) {
        const std::string best = std::to_string(StoredHighestScore(mode));
        game.ScoreText(mode) = AddText(board, "Score", "0", {28, 0}, TonedText(palette::sun, 54, {130, 70}));
        game.HighestText(mode) = AddText(board, "Best", best, {-48, -64}, WhiteText(26, {}, Align::left));
        sets.Texts(mode) = {game.ScoreText(mode), game.HighestText(mode),
                            AddText(hint, "HintText", hints[static_cast<int>(mode)], {}, WhiteText(34))};
    }
}

void AddMarksAndClock(Object& canvas, FruitGameController& game) {
    Object& board = AddPlate(canvas, "Limit", {510, 306}, {220, 72});
    for (int i = 0; i < FruitGameController::missesAllowed; ++i) {
        const Vec2 position{static_cast<float>(i - 1) * 62, 0};
        Object& empty = AddIcon(board, "EmptyMark", Prop("mark-empty"), position, 46).object();
        Object& used = AddIcon(board, "UsedMark", Prop("mark-used"), position, 54).object();
        used.Add<ClipPlayer>(Pop("Appear", 2.2f)).playOnEnable = true;
        empty.SetActive(false);
        used.SetActive(false);
        game.blueXClassicMode[i] = empty;
        game.redXClassicMode[i] = used;
    }

    AddSprite(board, "Clock", Prop("clock"), {-70, -2}).object().SetActive(game.gameModes != GameModes::Classic);
    const bool isRelax = game.gameModes == GameModes::Relax;
    const float seconds = isRelax ? FruitGameController::relaxSeconds : FruitGameController::arcadeSeconds;
    CountdownTimer& timer = *game.object().Get<CountdownTimer>();
    timer.uiText = AddText(board, "Time", ClockText(seconds), {30, 0}, WhiteText(50));
    timer.flashingColor = palette::coral.mid;
}

void AddCombo(Object& scene, Object& canvas, FruitGameController& game) {
    Object& display = AddFadedOut(canvas, "Combo");
    display.tag = Tags::comboCanvasTag;
    display.Add<AudioSource>("fruit/combo");
    FruitDestroyCombo& combo = display.Add<FruitDestroyCombo>();
    combo.useImagesForComboNum = true;
    for (int n = combo.smallestCombo; n <= combo.largestCombo; ++n) {
        combo.comboNumberSpritesFromAtlas.push_back(Prop(fmt::format("combo{}", n)));
    }

    // It lingers for seconds, so it shrinks out of the fruit's way, and stays small until the next pop.
    constexpr Vec2 aside{0.7f};
    Object& badge = display.AddChild("Place").AddChild("Badge");
    badge.SetRotation(7);
    Animator& animator = badge.Add<Animator>();
    animator.transitions = {{.to = Tags::comboAnimStringToHash, .when = Tags::comboAnimStringToHash},
                            {.from = Tags::comboAnimStringToHash, .to = "Aside", .atEnd = true}};
    animator.Add(Clip("Aside", 1).Scale("", {{0, aside}}))
        .Add(Clip(Tags::comboAnimStringToHash, 1.6f)
                 .Scale("", {{0, Vec2{1.7f}},
                             {0.3f, Vec2{1.15f}, ease::OutBack},
                             {1.2f, Vec2{1.15f}},
                             {1.6f, aside, ease::InOut}}));
    Spin(AddSprite(badge, "Rays", "ui/rays", {}, Vec2{280}).object(), 6);
    combo.fruitComboNumImageReference = AddSprite(badge, "ComboNumber", {}, {0, 16});
    AddText(badge, "ComboNumberText", "", {0, 16}, TonedText(palette::sun, 76)).object().tag = Tags::comboNumTag;
    AddText(badge, "Word", "COMBO", {0, -36}, WhiteText(32));
    game.ended.Add(badge, [&badge](int, bool) { badge.SetActive(false); });  // the end banner needs the room

    for (const float x : {-400, -200, 0, 200, 400}) {
        for (const float y : {-110, 0, 90})
            AddTagged(scene, "ComboAnchor", Tags::comboTextLocations, Units(Vec2{x, y}));
    }
}

void AddStartBanner(Object& canvas, GameModes mode) {
    const float goAt = mode == GameModes::Classic ? 1.4f : 2.6f;  // seconds into the scene
    Object& banner = canvas.AddChild("StartBanner");
    GenericUIElementFade& fade = banner.Add<GenericUIElementFade>();
    fade.sixtyImage = Prop("sixty");
    fade.ninetyImage = Prop("ninety");
    fade.amtTextImage = AddSprite(banner, "Amount", {}, {0, 90});
    fade.secondsTextImage = AddSprite(banner, "Seconds", Prop("seconds"), {0, -24});
    fade.goTextImage = AddSprite(banner, "Go", Prop("go"), {0, 40});
    fade.fadeOutDelayTime = goAt - 0.25f;
    fade.fadeOutSpeed = 0.3f;
    fade.fadeOutDelayTimeForGoText = goAt + 0.9f;
    fade.fadeOutSpeedForGoText = 0.3f;
    SlideIn(fade.amtTextImage->object(), {0, 500}, 0.9f);
    SlideIn(fade.secondsTextImage->object(), {1000, 0}, 1);
    SlideIn(fade.goTextImage->object(), {-1000, 0}, goAt);
    banner.Add<DestroyGameObject>(goAt + 1.3f);
}

void AddEndBanner(Object& canvas, FruitGameController& game) {
    Object& banner = canvas.AddChild("GameOverPanel", {0, 30});
    AddSprite(banner, "Shadow", "ui/glow", {}, {1200, 380}).color = palette::ink;
    const bool isClassic = game.gameModes == GameModes::Classic;
    AddText(banner, "Text", isClassic ? "All squashed!" : "Market's closed!", {}, TonedText(palette::coral, 104));
    banner.Add<AudioSource>("fruit/round-over");
    banner.Add<DisableGameObject>(game.waitForMenuAtEnd + 0.2f);
    banner.Add<ClipPlayer>(Pop("Appear", 2)).playOnEnable = true;
    game.gameOverPanel = banner;
}

}  // namespace

void AddHud(Object& scene, FruitGameController& game) {
    Object& canvas = AddCanvas(scene, "Hud");
    AddScores(canvas, game);
    AddMarksAndClock(canvas, game);
    AddCombo(scene, canvas, game);
    AddStartBanner(canvas, game.gameModes);
    AddEndBanner(canvas, game);

    const auto pause = [] {
        PlayIfSoundOn(clickSound);
        SettingsAndPauseMenu::instance->CallPauseAndMenu();
    };
    AddIconButton(canvas, "CallPauseAndMenu", {-586, -306}, "icons/pause", {canvas, pause});
}

}  // namespace fruit
