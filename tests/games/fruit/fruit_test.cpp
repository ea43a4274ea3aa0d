// The fruit game, played by swiping through its real scenes.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/flight.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"
#include "games/fruit/effects/frenzy_effect.h"
#include "games/fruit/launching/launcher_controller.h"
#include "games/fruit/navigation/fader_reference_setup.h"
#include "games/fruit/round/fruit_game_controller.h"
#include "games/fruit/slicing/cut_class.h"
#include "games/fruit/slicing/destroy_bomb_or_power_up.h"
#include "games/fruit/slicing/fruit_destroy_combo.h"
#include "tests/support/app_test.h"

namespace fruit {

using engine::Camera;
using engine::CanvasGroup;
using engine::FindAllTagged;
using engine::FindComponent;
using engine::FindNamed;
using engine::FindTagged;
using engine::Flight;
using engine::FlightBody;
using engine::Input;
using engine::Object;
using engine::Prefs;
using engine::Random;
using engine::Rect;
using engine::Rng;
using engine::Screen;
using engine::Sprite;
using engine::Time;
using engine::ToScreen;
using engine::Vec2;

namespace {

using testing::Contains;
using testing::Not;

// Drives the game from outside by taps, swipes and keys, and reaches into its controllers only to
// set up a state or read a result. The helpers build on each other: OpenMode goes through the home
// scene, and OpenQuietMode then holds back the launcher so that Drop decides what is in the air.
class FruitTest : public AppTest {
protected:
    FruitTest() { options.settings = {"ads=off"}; }

    static FruitGameController& Game() { return *FruitGameController::GameControllerInstance; }
    // Returns a reference to the score of the mode being played, so tests can set it as well as
    // read it.
    static int& Score() { return Variables().Score(FruitGameController::Mode()); }

    void WaitForScene(const std::string& name) {
        // The name alone is not enough, as the fader may still cover the new scene. A failed
        // ASSERT leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(WaitUntil([&name] { return SceneName() == name && !FaderReferenceSetup::IsCovering(); })) << name;
    }

    void OpenHome() {
        OpenGame("PlayFruit");
        WaitForScene("Scene_1_Home");
    }

    /// Within one frame, from one side of the point to the other.
    void SwipeOver(Vec2 point, float reach = 90) { Drag(point - Vec2{reach, 0}, point + Vec2{reach, 0}, 0); }

    void Choose(const std::string& mode) {
        SwipeOver(ToScreen(*FindNamed(mode)).origin);
        // The mode's name serves twice: as the object to swipe on the home scene and as the ending
        // of the scene's name.
        ASSERT_TRUE(WaitUntil([&mode] { return SceneName().ends_with(mode) && !FaderReferenceSetup::IsCovering(); }));
    }

    void OpenMode(const std::string& mode) {
        OpenHome();
        Choose(mode);
    }

    /// A running round in which nothing is thrown unless the test asks for it.
    void OpenQuietMode(const std::string& mode) {
        OpenMode(mode);
        // Set before the start wait, so that the launcher is already held back when the round
        // begins to run. 1000 seconds is far longer than a timed round of 60 or 90.
        LauncherController::LaunchControllerInstance->timeBetweenLaunches = 1000;
        Wait(FruitGameController::startWait);
    }

    /// Takes a fruit, or the thing of that type, from its pool, and lets it go at a screen point.
    static Object& Drop(Vec2 point, std::optional<ObjectType> type = {}) {
        // The type's number is the index of its pool among the children, so the order of
        // ObjectType and that of the pools must agree. Without a type, the first fruit pool is
        // used.
        const Object& pool = FindTagged(type ? Tags::OtherPools : Tags::FruitPools)->Child(type ? int(*type) : 0);
        Object& thing = *pool.Get<ObjectPoolScript>()->GetPooledObject();
        thing.SetPosition(Camera::ScreenToWorld(point));
        // A pooled object may still have the speed of its last flight. It is put in place and
        // stopped before it is activated, so it starts from rest.
        thing.Get<FlightBody>()->velocity = {};
        thing.SetActive(true);
        return thing;
    }

    void DropAndCut(std::optional<ObjectType> type = {}) {
        Drop({}, type);
        SwipeOver({});
    }

    /// Cuts each fruit and banana that is well in view on its way down, so that every throw reaches its height, and
    /// keeps the blade clear of bombs.
    void SliceWhatFalls() {
        constexpr float reach = 30;
        constexpr float bombClearance = 80;  // from the blade's way: more than a bomb's size and the blade's
        // Bananas join the fruit as targets below, while bombs are kept only as points to avoid.
        std::vector<Object*> targets = FindAllTagged(Tags::fruitTag);
        std::vector<Vec2> bombs;
        for (Object* other : FindAllTagged(Tags::bombOrPowerUpTag)) {
            const ObjectType type = other->Get<DestroyBombOrPowerUp>()->oType;
            const bool isBomb = type == ObjectType::MinusTenBomb || type == ObjectType::GameOverBomb;
            isBomb ? bombs.push_back(ToScreen(*other).origin) : targets.push_back(other);
        }
        for (const Object* target : targets) {
            const Vec2 point = ToScreen(*target).origin;
            // The list was gathered before the first swipe, so a target may have been cut by a
            // swipe meant for its neighbour. Those below the middle of the screen or still rising
            // are left alone.
            if (!target->active() || point.y < 0 || target->Get<FlightBody>()->velocity.y > 0) continue;
            const auto isNear = [&point](Vec2 bomb) {
                // The stroke is horizontal, so its reach counts only sideways. For a target at x =
                // 0 the stroke runs from -30 to 30, and a bomb at x = 100 is within 30 + 80 and
                // blocks it, while one at 110 does not.
                return std::abs(bomb.y - point.y) < bombClearance && std::abs(bomb.x - point.x) < reach + bombClearance;
            };
            // A target skipped for a bomb can still be cut in a later pass, once the two have
            // drifted apart.
            if (std::ranges::any_of(bombs, isNear)) continue;
            // Screen points are measured from the middle, so this also checks that what falls is
            // still within 640 pixels of it on either side.
            EXPECT_LT(std::abs(point.x), 640);
            SwipeOver(point, reach);
        }
    }

    /// Slices until the round ends, or for that many seconds. `look` comes before each round of cuts.
    void PlayRound(const std::function<void()>& look = {}, float seconds = 1000) {
        // The default limit outlasts both timed rounds, so it matters only if a round fails to
        // end.
        for (const double end = Time::Now() + seconds; Game().gameIsRunning && Time::Now() < end;) {
            Frames(2);
            if (look) look();
            SliceWhatFalls();
        }
    }

    void PauseAndTap(const std::string& button) {
        PressKey(Input::backKey);
        // Gives the pause menu time to come up before its button is tapped.
        Wait(0.6f);
        Tap(button);
    }
};

// A stroke and its reverse differ by 180 degrees and must give the same class: -135 becomes 45,
// rising, and -170 becomes 10, close enough to 0 to be vertical. The bounds at 67.5 and -22.5 go
// to horizontal, even though -22.5 lies between vertical and falling.
TEST(CutClassTest, OppositeStrokesCutAlikeAndBoundsAreHorizontal) {
    using enum CutClass;
    const std::pair<float, CutClass> cases[] = {{0, vertical},    {180, vertical},     {-170, vertical},
                                                {90, horizontal}, {45, rising},        {-135, rising},
                                                {-45, falling},   {67.5f, horizontal}, {-22.5f, horizontal}};
    for (const auto& [angle, expected] : cases) EXPECT_EQ(ClassOfCut(angle), expected) << angle;
}

TEST_F(FruitTest, TimedRoundsRunToTheClockLeaveNoDebrisAndAreRemembered) {
    int experience = 0;
    for (const auto& [mode, seconds] : {std::pair{"Arcade", 60}, {"Relax", 90}}) {
        OpenMode(mode);
        EXPECT_EQ(Variables().Experience, experience);
        const double start = Time::Now();
        PlayRound();
        // The time is taken from before the countdown, which adds 3 seconds to the round's own
        // clock.
        EXPECT_NEAR(Time::Now() - start, seconds + 3, 0.5);
        const int score = Score();
        EXPECT_GT(score, 30);
        EXPECT_EQ(TextOf("Score"), std::to_string(score));
        EXPECT_EQ(TextOf("FinalScore"), std::to_string(score));
        EXPECT_EQ(StoredHighestScore(Game().gameModes), score);
        experience += score;

        // The last cuts leave pieces and juice behind, which get this long to disappear.
        Wait(2.4f);
        for (const char* debris : {"Halves", "Gibs", "Juice"}) EXPECT_FALSE(Shows(debris)) << debris;
    }
    OpenHome();
    EXPECT_EQ(Variables().Experience, experience);
    // Each mode was played once, so its only score is also its best, and the two together equal
    // the experience earned.
    EXPECT_EQ(Variables().ArcadeModeHighestScore + Variables().RelaxModeHighestScore, experience);
}

TEST_F(FruitTest, ClassicEndsOnTheThirdMissOrOnABomb) {
    OpenMode("Classic");
    // Nothing is sliced here, so the misses alone have to end the round.
    ASSERT_TRUE(WaitUntil([] { return !Game().gameIsRunning; }, 30));
    EXPECT_GE(Variables().FruitMissed, 3);
    EXPECT_FALSE(Shows("EmptyMark"));
    // The waits add up, so the second try comes 3 seconds after the first wait began.
    for (const float wait : {0.3f, 2.7f}) {  // before the menu comes up, and after
        Wait(wait);
        PressKey(Input::backKey);
        EXPECT_EQ(Time::Scale(), 1) << "the back key paused the finished round";
        Tap("CallPauseAndMenu");
        EXPECT_EQ(Time::Scale(), 1) << "the pause button paused the finished round";
    }

    Tap("FaderReloadLevel");
    Wait(2.5f);
    ASSERT_TRUE(Game().gameIsRunning);
    EXPECT_TRUE(Shows("Badge"));
    // Here a single bomb has to end the round, and it must take the badge and the empty marks away
    // with it.
    DropAndCut(ObjectType::GameOverBomb);
    EXPECT_FALSE(Game().gameIsRunning);
    EXPECT_FALSE(Shows("Badge")) << "a combo would lie under the end banner";
    EXPECT_FALSE(Shows("EmptyMark"));
}

TEST_F(FruitTest, ASwipeCutsAllThatItCrossesAndNothingBetweenStrokesOrInAPause) {
    OpenQuietMode("Relax");
    FindComponent<FruitDestroyCombo>()->ResetComboTimer();
    for (const float x : {-300, -100, 100, 300}) Drop({x, 0});
    SwipeOver({}, 500);
    // Each fruit is worth one point, which makes 4. The remaining 3 + 4 is the reward for the
    // combo.
    EXPECT_EQ(Score(), 4 + 3 + 4);
    EXPECT_EQ(FindNamed("ComboNumber")->Get<Sprite>()->image.name(), "fruit/props/combo4");

    // The last stroke ended at x = 500, and the next runs from -540 to -360. If the blade joined
    // the two strokes, it would cross both of these fruit.
    const Object& whereItEnded = Drop({500, 0});
    const Object& onTheWay = Drop({0, 0});
    SwipeOver({-450, 0});
    EXPECT_TRUE(whereItEnded.active() && onTheWay.active());

    PressKey(Input::backKey);
    // The same fruit is now swiped directly, so only the pause can spare it.
    SwipeOver(ToScreen(whereItEnded).origin);
    EXPECT_TRUE(whereItEnded.active());
}

TEST_F(FruitTest, TheComboBadgePopsOnceWhileMoreCutsCome) {
    OpenQuietMode("Relax");
    FindComponent<FruitDestroyCombo>()->ResetComboTimer();
    for (const float x : {-200, 0, 200}) Drop({x, 0});
    SwipeOver({}, 300);
    Frames(12);
    // A fourth cut while the badge is already up must raise its number without starting its
    // animation over. A new pop would show as a scale well below 1 during the 40 frames watched.
    DropAndCut();
    float smallest = 1;
    for (int frame = 0; frame < 40; ++frame, Frames(1))
        smallest = std::min(smallest, FindNamed("Badge")->localScale().x);
    EXPECT_GT(smallest, 0.95f) << "it has begun to pop again";
    EXPECT_EQ(FindNamed("ComboNumber")->Get<Sprite>()->image.name(), "fruit/props/combo4");
}

TEST_F(FruitTest, NothingThrownPassesUnderTheComboBadgeInAnyMode) {
    constexpr std::array modes{"Arcade", "Classic", "Relax"};
    std::map<std::string, int> framesShown;
    for (const int seed : {1, 2, 3}) {
        // The seed has to be set before the mode is opened, to take effect in that run.
        options.seed = seed;
        for (const char* mode : modes) {
            OpenMode(mode);
            // Looked up again after each opening, because every round has its own scene. The
            // lambda below holds these by reference and is used only within this pass.
            Object& badge = *FindNamed("Badge");
            const CanvasGroup& display = *FindTagged(Tags::comboCanvasTag)->Get<CanvasGroup>();
            const auto look = [&] {
                // A faded canvas or an inactive badge covers nothing, so such moments are neither
                // checked nor counted.
                if (display.alpha <= 0 || !badge.active()) return;
                ++framesShown[mode];
                // The plate, number and word together must stay on the screen. The glow is added
                // only afterwards, for the overlap with thrown things, so it may itself reach past
                // the edge.
                Rect solid = DrawnArea(*badge.Find("Plate"));
                for (const char* part : {"ComboNumber", "Word"}) solid = solid.Union(DrawnArea(*badge.Find(part)));
                EXPECT_TRUE(Screen::Bounds().Contains(solid.min) && Screen::Bounds().Contains(solid.max));
                // Its glitter drifts off, and may be left where it was before.
                const Rect covered = solid.Union(DrawnArea(*badge.Find("Glow")));
                for (const char* tag : {Tags::fruitTag, Tags::bombOrPowerUpTag}) {
                    for (const Object* thrown : FindAllTagged(tag)) {
                        ASSERT_FALSE(covered.Overlaps(DrawnArea(*thrown)))
                            << mode << ", seed " << seed << ": " << thrown->name << " is under the combo";
                    }
                }
            };
            PlayRound(look, 100);
        }
    }
    // The checks run only while a badge is in view, so without this count the test could pass
    // having seen hardly any. The count is the sum over all three seeds.
    for (const char* mode : modes) EXPECT_GT(framesShown[mode], 900) << mode << ": too few combos to tell";
}

TEST_F(FruitTest, TheEndBannerPopsInWithinTheScreen) {
    for (const char* mode : {"Classic", "Arcade"}) {
        OpenQuietMode(mode);
        // The two modes end in different ways, by a bomb and by the clock running out, and both
        // must bring up the banner.
        Game().gameModes == GameModes::Classic ? DropAndCut(ObjectType::GameOverBomb) : Game().ZeroGameTimeAndEndGame();
        ASSERT_TRUE(WaitUntil([] { return Shows("GameOverPanel"); }, 0.1f));
        const Object& words = *FindNamed("GameOverPanel")->Find("Text");
        // Checked frame by frame, since a pop that grows past its final size could leave the
        // screen for just a moment.
        for (int frame = 0; frame < 30; ++frame, Frames(1)) {
            const Rect area = ScreenArea(words);
            EXPECT_TRUE(Screen::Bounds().Contains(area.min) && Screen::Bounds().Contains(area.max))
                << mode << ", frame " << frame;
        }
    }
}

TEST_F(FruitTest, AFirecrackerCostsTenAndBlowsNearFruitAway) {
    OpenQuietMode("Arcade");
    // The second case shows that the score stops at zero: 7 less ten gives 0.
    for (const auto& [before, after] : {std::pair{25, 15}, {7, 0}}) {
        Score() = before;
        const FlightBody& near = *Drop({200, 150}).Get<FlightBody>();
        // Dropped together with the near one but out of the blast's range, so it shows how gravity
        // alone changes the speed.
        const FlightBody& far = *Drop({450, 150}).Get<FlightBody>();
        DropAndCut(ObjectType::MinusTenBomb);
        EXPECT_EQ(Score(), after);
        // The offset is 200 pixels sideways and 150 up, or 25 and 18.75 units, and three times
        // that is 75 and 56.25.
        EXPECT_NEAR(near.velocity.x, 75, 1);  // three times its distance from the bomb, in units of 8 pixels
        EXPECT_NEAR(near.velocity.y - far.velocity.y, 56.25f, 1);  // upward too, over what both have fallen
        EXPECT_EQ(far.velocity.x, 0);
        EXPECT_GT(Camera::Main()->fringe, 0);
        Wait(2);
        // The colour fringe must be gone and the camera back at its origin, so that one blast
        // leaves nothing for the next pass.
        EXPECT_EQ(Camera::Main()->fringe, 0);
        EXPECT_EQ(Vec2{Camera::Main()->object().position()}, Vec2{0});
    }
}

TEST_F(FruitTest, EachBananaActsAndWearsOff) {
    OpenQuietMode("Arcade");
    DropAndCut(ObjectType::TwoTimesScoreBanana);
    DropAndCut();
    EXPECT_EQ(Score(), 2);
    // After this the double score has worn off, and the next fruit adds only 1 to the 2 points.
    Wait(10);
    DropAndCut();
    EXPECT_EQ(Score(), 3);

    DropAndCut(ObjectType::FrenzyBanana);
    EXPECT_TRUE(FrenzyEffect::instance->frenzyEffectIsOn);
    Wait(11);
    // Nothing is cut during the frenzy and the regular launches are held back, so the misses count
    // exactly what the frenzy threw.
    EXPECT_EQ(Variables().FruitMissed, 2 * LauncherController::LaunchControllerInstance->sideLauncherSalvoAmount);
    EXPECT_FALSE(FrenzyEffect::instance->frenzyEffectIsOn);

    DropAndCut(ObjectType::FreezeBanana);
    Wait(1);
    EXPECT_EQ(Time::Scale(), 0.5f);
    PauseAndTap("CallPauseAndMenu");
    // Leaving the pause must bring back the slowed time and not full speed. The scale is on its
    // way here and reaches 1 in the seven seconds that follow.
    EXPECT_EQ(Time::Scale(), 0.6f);
    Wait(7);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(FruitTest, ARoundLeftDuringAFreezeKeepsItsBestScoreAndSlowsNothing) {
    OpenQuietMode("Arcade");
    Score() = 99;
    // Brings the score to 100, the value looked for at the end.
    DropAndCut();
    DropAndCut(ObjectType::FreezeBanana);
    Wait(1);
    PauseAndTap("FaderReloadLevel");
    // Long enough for the freeze of the abandoned round to run out, so a leftover of it would show
    // in the new round's time scale.
    Wait(7);
    EXPECT_EQ(Time::Scale(), 1);

    Score() = 5;
    Game().ZeroGameTimeAndEndGame();
    Frames(1);
    EXPECT_FALSE(Game().gameIsRunning);
    // The best score must have been stored when the round was left through the pause menu, and the
    // 5 points of the later round must not replace it.
    EXPECT_EQ(StoredHighestScore(GameModes::Arcade), 100);
}

// Tests single launches: Roll forces one with a chosen outcome, counts what was thrown and empties
// the air again. It expects a quiet mode, so that nothing else is flying.
class SalvoTest : public FruitTest {
protected:
    using Salvo = std::map<std::string, int>;  // how many of each, by name; all fruit are "fruit"

    static LauncherController& Launches() { return *LauncherController::LaunchControllerInstance; }
    static void SetTimeLeft(float seconds) { Game().object().Get<CountdownTimer>()->timeLeft = seconds; }

    /// Draws numbers until the next roll of three will be this one.
    static void LoadDie(int roll) {
        while (Rng(Random()).Int(0, 3) != roll) Random().Int(0, 3);
    }

    /// Lets the launch clock run out once, and clears the air of what that throws.
    Salvo Roll(int roll) {
        LauncherController& launches = Launches();
        launches.maxWaitTime = launches.timeBetweenLaunches = 0;
        // Has to come right before the launch, because any draw in between would use up the loaded
        // number. The search looks ahead on a copy of the generator, which leaves the wanted roll
        // as the next one to be drawn.
        LoadDie(roll);
        launches.ReduceLaunchTimersAndLaunchObjects();
        // A launch that throws sets a new time, so a value above zero tells that it did. The same
        // step puts back the long wait, before the frames below can launch again.
        const bool isReloaded = std::exchange(launches.timeBetweenLaunches, 1000) > 0;
        Frames(2);

        Salvo salvo;
        for (const char* tag : {Tags::fruitTag, Tags::bombOrPowerUpTag}) {
            for (Object* thrown : FindAllTagged(tag)) {
                ++salvo[thrown->tag == Tags::fruitTag ? "fruit" : thrown->name];
                // Taken out of the air so that the next roll counts only its own salvo.
                thrown->SetActive(false);
            }
        }
        // The launch clock must be wound up again exactly when something was thrown.
        EXPECT_EQ(isReloaded, !salvo.empty());
        return salvo;
    }
};

TEST_F(SalvoTest, ClassicSalvosGrowAndStartAgain) {
    OpenQuietMode("Classic");
    // Roll 0 grows its salvo from 1 to 6 and then starts again at 3, not at 1.
    for (const int size : {1, 2, 3, 4, 5, 6, 3}) EXPECT_EQ(Roll(0), (Salvo{{"fruit", size}}));
    // Rolls 1 and 2 share a series of their own: 3, 4 and 5 fruit with 0, 1 and 2 bombs. Had they
    // continued that of roll 0, this salvo would have 4 fruit.
    EXPECT_EQ(Roll(1), (Salvo{{"fruit", 3}}));
    EXPECT_EQ(Roll(2), (Salvo{{"fruit", 4}, {"bomb", 1}}));
    EXPECT_EQ(Roll(1), (Salvo{{"fruit", 5}, {"bomb", 2}}));
    EXPECT_THAT(Launches().BombSalvoAmount, testing::AnyOf(1, 2));
}

TEST_F(SalvoTest, ArcadeSalvosFollowTheClock) {
    OpenQuietMode("Arcade");
    const std::tuple<float, int, Salvo> cases[] = {
        // seconds left, roll
        {45, 0, {{"fruit", 3}}}, {45, 1, {{"fruit", 3}, {"firecracker", 1}}}, {45, 2, {}}, {1.5f, 0, {}}, {1.5f, 1, {}},
        {1.5f, 2, {}},
    };
    for (const auto& [seconds, roll, expected] : cases) {
        // Set for each case, as the frames within a roll let the clock run on.
        SetTimeLeft(seconds);
        EXPECT_EQ(Roll(roll), expected) << seconds << " s, roll " << roll;
    }
}

TEST_F(SalvoTest, EachBananaComesTwiceARoundAndNeverWhileItActs) {
    OpenQuietMode("Arcade");
    SetTimeLeft(39);
    const auto rollMany = [this] {
        Salvo bananas;
        for (int i = 0; i < 30; ++i) {
            Salvo salvo = Roll(2);
            // Four fruit must come exactly when a banana comes with them, as the second entry.
            // Once a banana is used up or held back, the salvo has another number of fruit.
            EXPECT_EQ(salvo["fruit"] == 4, salvo.size() == 2) << "a plain salvo comes in place of a banana";
            salvo.erase("fruit");
            for (const auto& [name, count] : salvo) bananas[name] += count;
        }
        return bananas;
    };
    FrenzyEffect::instance->frenzyEffectIsOn = true;
    // Thirty rolls give the other two bananas twice each, while the frenzy one is held back as
    // long as its effect is on.
    EXPECT_EQ(rollMany(), (Salvo{{"banana-freeze", 2}, {"banana-double", 2}}));
    FrenzyEffect::instance->frenzyEffectIsOn = false;
    // With the effect off, the frenzy banana still has its two turns, and the others have none
    // left in this round.
    EXPECT_EQ(rollMany(), (Salvo{{"banana-frenzy", 2}}));
}

TEST_F(FruitTest, TheClockTicksOnlyInItsLastSeconds) {
    OpenQuietMode("Arcade");
    // Leaves about 7 of the 60 seconds, which is still too early for the ticking.
    Wait(53);
    EXPECT_THAT(Take("sound"), Not(Contains("fruit/ticking")));
    Wait(8);
    // The 8 seconds run past the end of the round, and the sound must have been started once, not
    // once a second.
    EXPECT_THAT(Take("sound"), Contains("fruit/ticking").Times(1));
}

TEST_F(FruitTest, EveryVisitEndsInAnUndisturbedHub) {
    OpenHub();
    // The second visit shows whether the first left anything behind.
    for (int visit = 0; visit < 2; ++visit) {
        Tap("PlayFruit");
        WaitForScene("Scene_1_Home");
        EXPECT_EQ(Flight::Gravity().y, -100);
        EXPECT_TRUE(Shows(FaderReferenceSetup::canvasName));
        Choose("Classic");
        PauseAndTap("FaderLoadMainMenu");
        WaitForScene("Scene_1_Home");

        Tap("Relax");  // its scene is on the way, and must not come
        Tap("BackMM");
        Wait(4);
        EXPECT_EQ(SceneName(), "MainScene");
        // Gravity belongs to the engine and not to a scene, so the game's own -100 must be undone
        // on the way out.
        EXPECT_EQ(Flight::Gravity(), Flight::earthGravity);
        EXPECT_FALSE(Shows(FaderReferenceSetup::canvasName));
    }
}

TEST_F(FruitTest, BackgroundsGoRoundFromTheFirstIfTheStoredOneIsUnknown) {
    Boot();
    // Stored before the home scene opens, so that the scene meets a number it has no background
    // for.
    Prefs::SetInt(Tags::background, 77);
    OpenHome();
    Tap("RunChangePrevious");
    // Counting from the first, number 0, one step back wraps round to 2, the last, and one step
    // forward returns to 0.
    EXPECT_EQ(Prefs::GetInt(Tags::background), 2);
    Tap("RunChangeNext");
    EXPECT_EQ(Prefs::GetInt(Tags::background), 0);
}

TEST_F(FruitTest, TheMonkeyBreaksNothing) {
    const std::array modes{"Classic", "Arcade", "Relax"};
    std::size_t visit = 0;
    MonkeyIn([&] {
        Tap("PlayFruit");
        WaitForScene("Scene_1_Home");
        // The counter outlives the single visit, so successive visits take the three modes in
        // turn.
        Choose(modes[visit++ % modes.size()]);
    });
}

}  // namespace
}  // namespace fruit
