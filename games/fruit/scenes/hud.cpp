// What a round shows over the fruit: the score, the clock or the miss marks, the combos and the banners.
#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/audio/audio.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/particles.h"
#include "engine/render/text_layout.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "games/fruit/round/generic_ui_element_fade.h"
#include "games/fruit/round/settings_and_pause_menu.h"
#include "games/fruit/round/show_cut_fruit_ui.h"
#include "games/fruit/scenes/parts.h"
#include "games/fruit/slicing/fruit_destroy_combo.h"
#include "games/fruit/utility/movers.h"
#include "games/fruit/utility/removal.h"

namespace fruit {

using engine::AddCanvas;
using engine::AddIcon;
using engine::AddIconButton;
using engine::AddPlate;
using engine::AddSprite;
using engine::AddText;
using engine::Align;
using engine::Animator;
using engine::AudioSource;
using engine::Clip;
using engine::ClipPlayer;
using engine::FadeTo;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::TonedText;
using engine::Vec2;
using engine::WhiteText;
namespace ease = engine::ease;
namespace palette = engine::palette;

namespace {

// Shared by the plate and the glitter's area, so that the sparks keep to the plate when its size
// changes.
constexpr Vec2 comboBadgeSize{164, 72};  // as tall as the score's plate

// AddScores uses the mode's number as the index, so the rows must stay in the order of GameModes,
// and a new mode needs a row here or the read runs past the end.
constexpr const char* hints[] = {
    // by mode
    "Let no fruit fall, and touch no bomb",
    "Bananas help, firecrackers cost ten",
    "Nothing but fruit. Take your time",
};

/// Jumps to scale `from`, and settles to `rest` with a bounce.
Clip Pop(std::string name, float from, float rest = 1) {
    // The empty path means the object itself rather than a named child. OutBack overshoots before
    // it settles, which makes the bounce: from 1.35 the scale dips a little under 1, and from 0.4
    // it rises a little over it. The last key's time must match the clip's length.
    return Clip(std::move(name), 0.3f).Scale("", {{0, Vec2{from}}, {0.3f, Vec2{rest}, ease::OutBack}});
}

// Gives the object an Animator with an empty "Idle" clip, and plays `clip` when `trigger` is set.
void PopOnTrigger(Object& object, const char* trigger, Clip clip) {
    Animator& animator = object.Add<Animator>();
    // The clip's name is read here because the next line moves the clip away.
    animator.transitions = {{.to = clip.name, .when = trigger}};
    animator.Add(Clip("Idle", 1)).Add(std::move(clip));
}

// `from` is an offset from the object's own place: {0, 500} brings it in from above and {-1000, 0}
// from the left. `delay` is in seconds.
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
    // The icon starts the pop at 1.35 times its size and shrinks back to 1.
    PopOnTrigger(icon, Tags::cutFruitAnimationTrigger, Pop("Cut", 1.35f));
    AddIcon(board, "Trophy", "icons/trophy", {-72, -64}, 34);

    Object& hint = canvas.AddChild("Hint", {0, -180});
    // The fade is on the holder, so it takes the hint along whichever mode is played. It starts
    // after 3 seconds and is done at 3.4.
    FadeTo(hint, 0, 0.4f).After(3);
    ShowCutFruitUI& sets = canvas.Add<ShowCutFruitUI>();
    // Each mode gets its own score, best and hint, laid on the same spots, so no more than one set
    // should be visible at a time. The game gets the texts to write to, and ShowCutFruitUI gets
    // them grouped by mode.
    for (const GameModes mode : allModes) {
        const std::string best = std::to_string(StoredHighestScore(mode));
        game.ScoreText(mode) = AddText(board, "Score", "0", {28, 0}, TonedText(palette::sun, 54, {130, 70}));
        game.HighestText(mode) = AddText(board, "Best", best, {-48, -64}, WhiteText(26, {}, Align::left));
        // Reads the two texts back from the game, so it must follow the lines that store them
        // there.
        sets.Texts(mode) = {game.ScoreText(mode), game.HighestText(mode),
                            AddText(hint, "HintText", hints[static_cast<int>(mode)], {}, WhiteText(34))};
    }
}

// Marks and clock share one plate. The marks start hidden in each mode, while the clock's picture
// depends on the mode.
void AddMarksAndClock(Object& canvas, FruitGameController& game) {
    Object& board = AddPlate(canvas, "Limit", {510, 306}, {220, 72});
    for (int i = 0; i < FruitGameController::missesAllowed; ++i) {
        // Three marks land at -62, 0 and 62. The 1 is the middle index of three, so another number
        // of misses would put the row off centre.
        const Vec2 position{static_cast<float>(i - 1) * 62, 0};
        Object& empty = AddIcon(board, "EmptyMark", Prop("mark-empty"), position, 46).object();
        Object& used = AddIcon(board, "UsedMark", Prop("mark-used"), position, 54).object();
        // Plays when the mark is switched on, so the game gets the pop by activating the object.
        used.Add<ClipPlayer>(Pop("Appear", 2.2f)).playOnEnable = true;
        empty.SetActive(false);
        used.SetActive(false);
        game.blueXClassicMode[i] = empty;
        game.redXClassicMode[i] = used;
    }

    AddSprite(board, "Clock", Prop("clock"), {-70, -2}).object().SetActive(game.gameModes != GameModes::Classic);
    const bool isRelax = game.gameModes == GameModes::Relax;
    const float seconds = isRelax ? FruitGameController::relaxSeconds : FruitGameController::arcadeSeconds;
    // The timer must already be on the game's object when the HUD is built, as it is used without
    // a null check.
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
    // Both ends are included and the order matters: the image for n lands at index n -
    // smallestCombo. If the smallest were 3, "combo5" would be at index 2.
    for (int n = combo.smallestCombo; n <= combo.largestCombo; ++n) {
        combo.comboNumberSpritesFromAtlas.push_back(Prop(fmt::format("combo{}", n)));
    }

    // It lingers for seconds, so it waits in the top row, beside the score or the clock, where no throw reaches.
    Object& badge = display.AddChild("Place").AddChild("Badge");
    Animator& animator = badge.Add<Animator>();
    // One constant names the trigger, the state and the clip, so the three cannot drift apart.
    // When the clip ends, the second transition moves on to "Shown", which has no keys and lets
    // the badge rest.
    animator.transitions = {{.to = Tags::comboAnimStringToHash, .when = Tags::comboAnimStringToHash},
                            {.from = Tags::comboAnimStringToHash, .to = "Shown", .atEnd = true}};
    // The badge reaches full size after 0.25 seconds, while its glow goes on shrinking from 1.5 to
    // 1 for the whole 0.8. "Glow" is the name of the sprite added below, so rename both or
    // neither.
    animator.Add(Clip("Shown", 1))
        .Add(Clip(Tags::comboAnimStringToHash, 0.8f)
                 .Scale("", {{0, Vec2{0.4f}}, {0.25f, Vec2{1}, ease::OutBack}})
                 .Scale("Glow", {{0, Vec2{1.5f}}, {0.8f, Vec2{1}, ease::Out}}));
    AddSprite(badge, "Glow", "ui/glow", {}, {300, 130}).color = palette::sun.mid.WithAlpha(0.7f);
    AddPlate(badge, "Plate", {}, comboBadgeSize);
    // Starts without a picture: the combo gets this reference together with the list of number
    // images filled above.
    combo.fruitComboNumImageReference = AddIcon(badge, "ComboNumber", {}, {-46, 1}, 56);
    AddText(badge, "ComboNumberText", "", {-46, 0}, TonedText(palette::sun, 40)).object().tag = Tags::comboNumTag;
    AddText(badge, "Word", "COMBO", {30, 0}, WhiteText(24));
    badge.AddChild("Glitter").Add<Particles>(ParticleStyle{
        .image = "ui/spark", .colors = {palette::sun.light}, .rate = 8, .area = comboBadgeSize, .speed = {10, 30}});
    game.ended.Add(badge, [&badge](int, bool) { badge.SetActive(false); });  // the end banner needs the room

    // Between the score and the middle, and between the middle and the clock: the middle is the double score's.
    for (const float x : {-310, 310}) AddTagged(scene, "ComboAnchor", Tags::comboTextLocations, Units(Vec2{x, 306}));
}

void AddStartBanner(Object& canvas, GameModes mode) {
    // The later times all derive from this one, so the order holds when it moves. At 2.6 the
    // amount and the seconds start to fade at 2.35, "go" slides in at 2.6 and starts to fade at
    // 3.5, and the banner is removed at 3.9.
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
    // The slides go through the references in `fade`, so the three images must be assigned first.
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
    // Keeps the banner 0.2 seconds longer than the wait for the menu, so a wait of 2 gives 2.2.
    // The wait is read once, here, and a later change to it does not move this.
    banner.Add<DisableGameObject>(game.waitForMenuAtEnd + 0.2f);
    // It grows into place: at twice its size it would run off both sides.
    banner.Add<ClipPlayer>(Pop("Appear", 0.4f)).playOnEnable = true;
    game.gameOverPanel = banner;
}

}  // namespace

// Needs a game whose mode is already set, since the clock and both banners are chosen by it while
// they are built. It fills in the game's references to its texts, marks and end panel.
void AddHud(Object& scene, FruitGameController& game) {
    Object& canvas = AddCanvas(scene, "Hud");
    AddScores(canvas, game);
    AddMarksAndClock(canvas, game);
    // Takes the scene as well as the canvas, because the anchors for the combo captions lie in the
    // world, in units.
    AddCombo(scene, canvas, game);
    AddStartBanner(canvas, game.gameModes);
    AddEndBanner(canvas, game);

    // The menu is looked up when the button is pressed and not when it is made, so the HUD can be
    // built before the menu. It must exist by the first press.
    const auto pause = [] {
        PlayIfSoundOn(clickSound);
        SettingsAndPauseMenu::instance->CallPauseAndMenu();
    };
    AddIconButton(canvas, "CallPauseAndMenu", {-586, -306}, "icons/pause", {canvas, pause});
}

}  // namespace fruit
