// Every level can be won however it is entered, and catches whoever does not know it.
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/component.h"
#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/strings.h"
#include "engine/physics/collider.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/visual.h"
#include "games/trap/helpers.h"
#include "games/trap/level_sets.h"
#include "games/trap/scenes/mosaic.h"
#include "games/trap/tags.h"
#include "tests/games/trap/trap_test.h"

namespace {

using trap::LevelSet;
constexpr float humanSlop = 0.11f;  // seconds either way, at every move alike
constexpr float handSlop = 0.1f;    // seconds either way, at each move apart

/// On the player, notes the first deadly thing that it touches.
class Coroner : public engine::Component {
public:
    std::string killer;
    float deathX = 0;

private:
    void OnTriggerEnter(engine::Collider& other) override {
        using namespace trap::tags;
        const std::string& tag = other.object().tag;
        if (!killer.empty() || (tag != obstacle && tag != spikeBall && tag != bombExplosion)) return;
        killer = other.object().Path();
        deathX = object().position().x;
    }
};

using SetLevel = std::tuple<LevelSet, int>;  // a level by its index in its set

/// Every level of both sets that has a route to win it, and, if asked, each set's end after them.
std::vector<SetLevel> LevelsOfBothSets(bool withTheEnds) {
    std::vector<SetLevel> levels;
    for (const LevelSet world : {LevelSet::classic, LevelSet::newWorld}) {
        for (int level = 0; level < std::ssize(RoutesOf(world)) + (withTheEnds ? 1 : 0); ++level)
            levels.emplace_back(world, level);
    }
    return levels;
}

/// As the player knows the set: a world.
std::string WorldName(LevelSet world) {
    return world == LevelSet::classic ? "Classic" : "NewWorld";
}

/// As ClassicLevel1: the worlds count their levels from 1.
std::string LevelName(const testing::TestParamInfo<SetLevel>& info) {
    return fmt::format("{}Level{}", WorldName(std::get<0>(info.param)), std::get<1>(info.param) + 1);
}

class TrapLevel : public TrapTest, public testing::WithParamInterface<SetLevel> {
protected:
    void Enter() {
        options.settings = {"ads=off", "promoList="};
        OpenAt(world, level);
    }

    const LevelSet world = std::get<0>(GetParam());
    const int level = std::get<1>(GetParam());
};

TEST_P(TrapLevel, IsWonFromSavedProgressEarlyOrLate) {
    for (const float slop : {0.0f, -humanSlop / 2, humanSlop / 2, -humanSlop, humanSlop}) {
        Enter();
        EXPECT_TRUE(Wins(world, slop));
    }
}

/// A player who knows the way is off by a different amount at every move.
TEST_P(TrapLevel, IsWonWithEachMoveOffByItsOwnAmount) {
    constexpr int draws = 40;
    int won = 0;
    for (int draw = 0; draw < draws; ++draw) {
        engine::Rng random(draw);
        Enter();
        if (const testing::AssertionResult result =
                Wins(world, [&random] { return random.Float(-handSlop, handSlop); })) {
            ++won;
        } else {
            ADD_FAILURE() << "draw " << draw << ": " << result.message();
        }
    }
    EXPECT_EQ(won, draws);
}

TEST_P(TrapLevel, CatchesAFirstTimerTwiceAndIsThenWon) {
    Enter();
    const Routes& routes = RoutesOf(world)[level];
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Coroner& coroner = Game().player().Add<Coroner>();
        Follow(routes.naive);
        ASSERT_TRUE(Player().dead) << "level " << level << " spared attempt " << attempt;
        EXPECT_TRUE(trap::Contains(coroner.killer, routes.killer)) << "killed by " << coroner.killer;
        EXPECT_NEAR(coroner.deathX, routes.deathX, trap::tile);
        AwaitRestart();
    }
    EXPECT_TRUE(Wins(world));
}

/// What a player must see or reach: the traps, the way on, and what the level's clips move.
bool Matters(const engine::Object& object) {
    using namespace trap::tags;
    for (const char* tag : {obstacle, spikeBall, bombExplosion, finish, submarine}) {
        if (object.tag == tag) return true;
    }
    return object.name == "down" || trap::Contains(object.name, "ShowNextLevel") || object.Get<engine::ClipPlayer>() ||
           object.Get<engine::Animator>();
}

class TrapLevelView : public TrapLevel {
protected:
    /// From now on, notes what hides the living character, or lets it out at the side, or out of the top unless the
    /// level has an arrow to mark it there.
    void WatchThePlayer() {
        constexpr float overhang = 8;  // design pixels by which the character's picture is wider than its body
        constexpr float near = 80;     // design pixels from the top within which its picture is measured
        constexpr float sliver = 4;    // design pixels
        const engine::Rect screen = engine::Screen::Bounds();
        const bool leavesByTheTop = Game().allLevels->Child(Game().currentLevel).Find("W2L8ShowArrow") != nullptr;
        onFrame = [this, screen, leavesByTheTop, covers = Covers()] {
            if (Player().dead) return;
            engine::Object& character = Game().player();
            const engine::Rect player = *Extent(character, true);
            if (const std::string by = HiddenBy(player, covers); !by.empty()) hiders.insert(by);
            if (player.min.x - overhang < screen.min.x || player.max.x + overhang > screen.max.x)
                hiders.insert("the edge");
            if (leavesByTheTop || player.max.y + near < screen.max.y) return;
            const engine::Ref<engine::Object> look = character.Find("Look");
            if (DrawnArea(look ? *look : character).max.y > screen.max.y + sliver) hiders.insert("the top");
        };
    }

    std::set<std::string> hiders;
};

TEST_P(TrapLevelView, KeepsWhatMattersAndThePlayerClearOfTheControls) {
    Enter();
    const std::vector<Cover> covers = Covers();
    const engine::Rect screen = engine::Screen::Bounds();
    engine::Object& shown = Game().allLevels->Child(Game().currentLevel);
    shown.Visit([&](engine::Object& object) {
        if (!object.active()) return false;
        if (!Matters(object)) return true;
        // What is hidden, as a spike in the ground, counts by the place where it comes out.
        const engine::Rect extent =
            Extent(object, false).value_or(engine::Rect::Around(engine::ToScreen(object).origin, engine::Vec2{12}));
        if (extent.Overlaps(screen)) {
            EXPECT_EQ(HiddenBy(extent, covers), "") << object.Path() << " is hidden";
        }
        return true;
    });
    if (level == std::ssize(RoutesOf(world))) return;

    WatchThePlayer();
    ASSERT_TRUE(Wins(world));
    EXPECT_THAT(hiders, testing::IsEmpty()) << "the player goes under them";
}

/// The first-timer, and whoever knows the first moves of the way and then lets go, or steers into a corner of the
/// screen and its pit, for six seconds or until the level catches them.
TEST_P(TrapLevelView, KeepsThePlayerClearOfTheControlsWhereverItStops) {
    if (level == std::ssize(RoutesOf(world))) return;
    const Routes& routes = RoutesOf(world)[level];
    std::vector<std::string> ways{routes.naive};
    std::string known;
    for (const std::string_view move : engine::Split(routes.solution, ';')) {
        ways.push_back(known + "wait 6");
        for (const char* key : {"Left", "Right"}) ways.push_back(fmt::format("{}hold {} 6", known, key));
        known += std::string(move) + ";";
    }
    for (const std::string& way : ways) {
        Enter();
        WatchThePlayer();
        Follow(way);
        EXPECT_THAT(hiders, testing::IsEmpty()) << "the player goes under them after " << way;
        hiders.clear();
    }
}

/// Keys as a player who knows the way up to some point might press them next: stepping back and on again, first of
/// all, then jumping while running, and mashing, for some seconds.
std::string Wander(engine::Rng& random) {
    constexpr const char* keys[] = {"Left", "Right", "Up", "Down"};
    std::string way;
    for (int move = 0; move < 8; ++move) {
        const bool onward = move == 0 || random.Chance(0.7f);
        const char* ahead = onward ? "Right" : "Left";
        const char* back = onward ? "Left" : "Right";
        switch (move == 0 ? 0 : random.Int(0, 3)) {
            case 0:
                way += fmt::format("hold {} {:.2f}; hold {} {:.2f};", back, random.Float(0.05f, 0.45f), ahead,
                                   random.Float(0.1f, 1));
                break;
            case 1: way += fmt::format("hold {}+Up {:.2f};", ahead, random.Float(0.1f, 0.9f)); break;
            default:
                std::string pressed;
                for (const char* key : keys) {
                    if (random.Chance(0.4f)) pressed += (pressed.empty() ? "" : "+") + std::string(key);
                }
                way += pressed.empty() ? fmt::format("wait {:.2f};", random.Float(0.05f, 0.5f))
                                       : fmt::format("hold {} {:.2f};", pressed, random.Float(0.05f, 0.5f));
        }
    }
    return way;
}

/// Whoever knows the first moves of the way, as they are written or each off by its own amount, and then wanders.
TEST_P(TrapLevelView, KeepsTheWanderingPlayerInViewAndClearOfTheControls) {
    if (level == std::ssize(RoutesOf(world))) return;
    constexpr int seeds = 24;  // the first follows the moves as written
    const std::vector<std::string_view> moves = engine::Split(RoutesOf(world)[level].solution, ';');
    std::string known;
    for (std::size_t part = 0; part <= moves.size(); ++part) {
        for (int seed = 0; seed < seeds; ++seed) {
            engine::Rng random(1000 * static_cast<int>(world) + 100 * level + 7 * static_cast<int>(part) + seed);
            Enter();
            WatchThePlayer();
            Follow(known, [&] { return seed == 0 ? 0 : random.Float(-handSlop, handSlop); });
            if (ShownLevel() != level) continue;  // won, and the next level is another test's
            const std::string wander = Wander(random);
            Follow(wander);
            EXPECT_THAT(hiders, testing::IsEmpty())
                << "the player goes under them after " << known << " (seed " << seed << ") and " << wander;
            hiders.clear();
        }
        if (part < moves.size()) known += std::string(moves[part]) + ";";
    }
}

INSTANTIATE_TEST_SUITE_P(, TrapLevelView, testing::ValuesIn(LevelsOfBothSets(true)), LevelName);

/// The descent's screen scrolls, and whoever keeps low rides its bottom, into either corner.
TEST_F(TrapTest, KeepsTheSubmarineAboveTheControlsInTheDescent) {
    options.settings = {"ads=off", "promoList="};
    OpenAt(LevelSet::classic, trap::levels::descent);
    const std::vector<Cover> covers = Covers();
    std::set<std::string> hiders;
    int lowFrames = 0;
    onFrame = [&] {
        const engine::Rect submarine = *Extent(Game().player(), true);
        if (const std::string by = HiddenBy(submarine, covers); !by.empty()) hiders.insert(by);
        lowFrames += submarine.min.y < engine::Screen::Bounds().min.y + 200;
    };
    Follow("go 1.7 0.7; go 2.8 -4; go -2.4 -9");
    EXPECT_FALSE(Player().dead);
    EXPECT_GT(lowFrames, 60);
    EXPECT_THAT(hiders, testing::IsEmpty());
}

/// After a death deep down, the descent starts again at its top: the first frame already shows the submarine, and the
/// backdrop and the spikes that ride at the top of the screen.
TEST_F(TrapTest, StartsTheDescentAgainWhollyInView) {
    options.settings = {"ads=off", "promoList="};
    OpenAt(LevelSet::classic, trap::levels::descent);
    const engine::Object& top = *Game().allLevels->Child(trap::levels::descent).Find("Scroller");
    const auto topOnScreen = [&top] { return engine::Camera::WorldToScreen(top.position()).y; };
    const float atRest = topOnScreen();
    std::set<std::string> faults;
    const auto look = [&] {
        constexpr float shake = 20;  // design pixels
        if (std::abs(topOnScreen() - atRest) > shake) faults.insert("the top of the screen is not there");
        if (!Player().dead && !Extent(Game().player(), true)->Overlaps(engine::Screen::Bounds()))
            faults.insert("the submarine is off the screen");
    };
    onFrame = look;
    Follow("go 1.7 0.7; go 1.7 -3.8; go -1.6 -5; wait 20");
    ASSERT_TRUE(Player().dead);
    EXPECT_LT(Place().y, -4);
    int alive = 0;
    EXPECT_TRUE(WaitUntil(
        [&] {
            look();
            return (alive += !Player().dead) > 30;
        },
        3));
    EXPECT_THAT(faults, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, TrapLevel, testing::ValuesIn(LevelsOfBothSets(false)), LevelName);

/// A measure rather than a test: `build/test-trap --gtest_also_run_disabled_tests --gtest_filter='*Margin*'` prints,
/// for each level, the largest drift in milliseconds up to which its solution holds early and late, and which drifts
/// from 10 to 200 ms it survives (a dot) or not (an x).
TEST_F(TrapTest, DISABLED_ReportsEachLevelsTimingMargin) {
    for (const LevelSet world : {LevelSet::classic, LevelSet::newWorld}) {
        for (int level = 0; level < std::ssize(RoutesOf(world)); ++level) {
            int margin[2] = {};
            std::string held[2];
            for (const int way : {-1, 1}) {
                for (int ms = 10; ms <= 200; ms += 10) {
                    options.settings = {"ads=off", "promoList="};
                    OpenAt(world, level);
                    const bool won = Wins(world, static_cast<float>(way * ms) / 1000);
                    held[way > 0] += won ? '.' : 'x';
                    if (won && margin[way > 0] == ms - 10) margin[way > 0] = ms;
                }
            }
            std::printf("margin %s %2d: early %3d ms %s, late %3d ms %s\n",
                        world == LevelSet::classic ? "classic" : "new", level + 1, margin[0], held[0].c_str(),
                        margin[1], held[1].c_str());
        }
    }
}

class TrapWorld : public TrapTest, public testing::WithParamInterface<LevelSet> {
protected:
    void PlayThrough() {
        StartWorld(GetParam());
        while (Game().currentLevel < std::ssize(RoutesOf(GetParam()))) ASSERT_TRUE(Wins(GetParam()));
    }
};

TEST_P(TrapWorld, IsPlayedThroughTwiceAndItsScriptReplays) {
    options.seed = 1;
    OpenTrap();
    ASSERT_NO_FATAL_FAILURE(PlayThrough());
    const bool isClassic = GetParam() == LevelSet::classic;
    const auto script =
        engine::AssetPath(isClassic ? "../playthroughs/trap-classic.drive" : "../playthroughs/trap-new.drive");
    ASSERT_TRUE(engine::WriteFile(script, input.Script()));

    const std::string replay =
        fmt::format("(cat '{}'; echo look) | '{}' --seed 1 | tail -1 | grep -q '{}'", script.string(),
                    engine::AssetPath("../drive").string(), isClassic ? "ClassicWorld/Level13" : "NewWorld/Level19");
    EXPECT_EQ(std::system(replay.c_str()), 0);

    Tap("ClickOnPauseButton");
    Wait(0.4f);
    Tap("ReloadGame");
    engine::Prefs::SetInt(isClassic ? "savelevel1" : "savelevelhard1", 0);
    PlayThrough();
}

INSTANTIATE_TEST_SUITE_P(, TrapWorld, testing::Values(LevelSet::classic, LevelSet::newWorld),
                         [](const testing::TestParamInfo<LevelSet>& info) { return WorldName(info.param); });

}  // namespace
