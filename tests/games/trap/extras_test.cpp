// What no level uses: the developers' edit mode and the experiments with the paddle and with pushed objects.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scenes.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "games/trap/extras/prototypes.h"
#include "games/trap/level_sets.h"
#include "games/trap/scenes/scenes.h"
#include "games/trap/screens/ui_manager.h"
#include "games/trap/tags.h"
#include "tests/support/app_test.h"

namespace {

using namespace engine;
using trap::TrapGameManager;

class TrapExtras : public AppTest {
protected:
    // A key stays down until this is called again with false, so each test has to release what it
    // holds.
    static void Hold(const std::string& key, bool down) { down ? Input::Feed(KeyDown{key}) : Input::Feed(KeyUp{key}); }

    /// Opens the trap game from the hub, its scene built in another way.
    TrapGameManager& PlayTrapBuiltBy(std::function<void(Object&)> build) {
        // Only the build function of the scene named TrapMain is replaced in this copy of the
        // list, and the hub and the way into the game stay as they are. The list must hold a scene
        // of that name.
        std::vector<Scene> scenes = app::BuildList();
        std::ranges::find(scenes, "TrapMain", &Scene::name)->build = std::move(build);
        Launch(scenes);
        Wait(2.1f);
        Tap("EnterMM");
        Tap("PlayTrap");
        Wait(0.5f);
        // The manager exists once the scene has been built, so it is fetched last.
        return *TrapGameManager::instance;
    }
};

// The scene is built with the third level active in place of the first, as a developer would leave
// it in the editor. Play must begin there without the menu, and a death must lead back to the same
// level.
TEST_F(TrapExtras, EditModePlaysTheActiveLevelAtOnceAndRestartsItAfterADeath) {
    constexpr int level = 2;
    TrapGameManager& game = PlayTrapBuiltBy([](Object& scene) {
        trap::BuildTrapSceneWith(scene, {.edit = true});
        TrapGameManager& game = *scene.Find("Managers")->Get<TrapGameManager>();
        // Switches the first level off, so that the chosen one is the only one this test leaves on
        // of the two.
        game.classicWorldParent->Child(0).SetActive(false);
        game.classicWorldParent->Child(level).SetActive(true);
        // The player starts at the position of the level's first child.
        scene.Find("Players")->SetPosition(game.classicWorldParent->Child(level).Child(0).position());
    });
    EXPECT_TRUE(game.gameRunning);
    EXPECT_EQ(game.currentLevel, level);
    EXPECT_FALSE(Shows("MainMenuScreen"));
    EXPECT_TRUE(Shows("GameplayScreen"));

    const float startX = game.player().position().x;
    Hold("D", true);
    ASSERT_TRUE(WaitUntil([&game] { return game.playerManager->dead; }, 8)) << "the level's traps are live";
    // Released before the restart, so that the revived player does not run on into the trap.
    Hold("D", false);
    EXPECT_GT(game.player().position().x, startX);
    ASSERT_TRUE(WaitUntil([&game] { return !game.playerManager->dead; }, 3));
    EXPECT_EQ(game.currentLevel, level);
    EXPECT_TRUE(game.gameRunning);
}

TEST_F(TrapExtras, TestModeStartsTheLevelThatThePickerNames) {
    TrapGameManager& game = PlayTrapBuiltBy([](Object& scene) { trap::BuildTrapSceneWith(scene, {.test = true}); });
    EXPECT_TRUE(game.gameRunning);
    ASSERT_TRUE(Shows("MainMenuScreen"));

    // The picker has a button for each level, the classic world's first.
    std::vector<Object*> buttons;
    for (Object* object : harness::ActiveObjects())
        if (object->name == "TestModePlayLevel") buttons.push_back(object);
    // The buttons follow the order of the worlds, so the classic count is also the index of the
    // new world's first button. Adding 5 picks its level 5, counted from 0.
    const int classicLevels = game.classicWorldParent->childCount();
    ASSERT_EQ(std::ssize(buttons), classicLevels + game.newWorldParent->childCount());
    TapAt(harness::TouchPoint(*buttons[classicLevels + 5]));
    Wait(0.5f);
    EXPECT_EQ(game.currentWorld, trap::LevelSet::newWorld);
    EXPECT_EQ(game.currentLevel, 5);
    EXPECT_FALSE(Shows("MainMenuScreen"));
    EXPECT_TRUE(Shows("GameplayScreen"));
    EXPECT_FALSE(buttons.front()->active()) << "the picker goes with the menu";
}

/// A ball of the paddle experiment, set orbiting from the platform's mark, and a wall to its right.
class OrbitingBall : public TrapExtras {
protected:
    // Each call launches the app anew, so a test can throw several balls in a loop without remains
    // of the last one. The speed is in radians per second, and the reference holds until the next
    // launch.
    trap::testAddForce& Throw(const char* wallTag, float rotateSpeed) {
        Launch();
        Spawn([](Object& platform) {
            platform.name = "PlatformBallGame";
            platform.AddChild("Mark");
        });
        wall = Spawn(
            [wallTag](Object& wall) {
                wall.tag = wallTag;
                wall.Add<BoxCollider>(Vec2{0.2f, 1.4f});
            },
            Vec2{1.1f, 0.24f});
        Object& pivot = Spawn([](Object&) {}, Vec2{-1, 0});
        Object& ball = Spawn(
            [&pivot](Object& ball) {
                // Without gravity, only the orbit moves the ball.
                ball.Add<Body>().gravityScale = 0;
                ball.Add<CircleCollider>(0.05f);
                ball.Add<trap::testAddForce>().box = pivot;
            },
            Vec2{-2, 0});
        trap::testAddForce& orbit = *ball.Get<trap::testAddForce>();
        orbit.RotateSpeed = rotateSpeed;
        Wait(0.05f);
        orbit.StartRotating();
        return orbit;
    }
    // Reads as false once the wall has been destroyed, which is how the tests notice a broken
    // brick.
    Ref<Object> wall;
};

TEST_F(OrbitingBall, CircleTheNewPivotAtTheSpeedThatEachWallAllows) {
    struct Case {
        const char* wallTag;
        float speedAfter;  // radians per second, from 7
        bool wallRemains;
    };
    // A ball that starts at 7 leaves the upper wall with 7 and the other three with 5. Only the
    // brick disappears.
    for (const Case& each : {Case{"BallGameLeftTrigger", 5, true}, Case{"BallGameUpTrigger", 7, true},
                             Case{"BallGameRightTrigger", 5, true}, Case{trap::tags::pongBrick, 5, false}}) {
        trap::testAddForce& orbit = Throw(each.wallTag, 7);
        // Taken before any wall is hit, to compare with the pivot afterwards.
        const Vec2 pivot = orbit.box->position();
        // The ball was spawned 1 away from its pivot, but once thrown it circles at about 0.536,
        // the length of (0.478, 0.243).
        EXPECT_NEAR(glm::length(Vec2{orbit.object().position()} - pivot), glm::length(Vec2{0.4780002f, 0.243f}), 1e-4f);
        // At 7 radians per second this is 1.4 radians, not yet enough to reach the wall, so the
        // speed must be unchanged.
        Wait(0.2f);
        EXPECT_EQ(orbit.RotateSpeed, 7) << each.wallTag;
        Wait(1);
        EXPECT_EQ(orbit.RotateSpeed, each.speedAfter) << each.wallTag;
        EXPECT_EQ(static_cast<bool>(wall), each.wallRemains) << each.wallTag;
        EXPECT_NE(Vec2{orbit.box->position()}, pivot) << each.wallTag << " gave no new pivot";
    }
}

// A wall with none of the known tags gives no new pivot, and the ball must then rest exactly where
// it is.
TEST_F(OrbitingBall, StopsAtAWallOfNoKind) {
    const trap::testAddForce& orbit = Throw("Untagged", 7);
    Wait(1);
    const Vec2 stopped = orbit.object().position();
    Wait(0.5f);
    EXPECT_EQ(Vec2{orbit.object().position()}, stopped);
}

TEST_F(TrapExtras, APushedBallWaitsFiveSecondsAndBreaksTheBrickItFallsOn) {
    Launch();
    const Ref<Object> brick = Spawn(
        [](Object& brick) {
            brick.tag = trap::tags::pongBrick;
            brick.Add<BoxCollider>(Vec2{1, 0.2f});
        },
        Vec2{0, -1});
    Object& ball = Spawn([](Object& ball) {
        // A kinematic body is not moved by gravity, so the ball hangs in place until it is pushed.
        ball.Add<Body>(BodyType::kinematic);
        ball.Add<CircleCollider>(0.1f);
        ball.Add<trap::AddForceAtStart>().force = {0, -20};
    });
    // Just short of the five seconds, the ball must not have moved at all. The next 1.5 s cover
    // the push, the fall and the hit.
    Wait(4.9f);
    EXPECT_EQ(ball.position().y, 0);
    Wait(1.5f);
    EXPECT_FALSE(brick);
}

// The block adopts what lands on it, and so its movement carries the crate along. When the crate
// leaves, it goes to the block's `defaultParent`.
TEST_F(TrapExtras, AMovingBlockCarriesWhatLandsOnItAndTheKeysMoveAPlatform) {
    Launch();
    Object& home = Spawn([](Object&) {});
    Object& block = Spawn(
        [&home](Object& block) {
            block.Add<BoxCollider>(Vec2{2, 0.2f});
            block.Add<trap::BlockBallForce>().defaultParent = home;
            block.Add<trap::MovePlatform>().maxMoveSpeed = 1;
        },
        Vec2{0, -1});
    // It starts above the block as a child of `home`, and falls onto it during the next second.
    Object& crate = Spawn([](Object& crate) { crate.Add<BoxCollider>(Vec2{0.2f}).object().Add<Body>(); }, Vec2{}, home);
    Wait(1);
    EXPECT_EQ(crate.parent(), block);

    Hold("A", true);
    Hold("D", true);
    Wait(0.5f);
    // Half a second at a speed of 1 makes 0.5, with a little room for the frames at either end.
    EXPECT_NEAR(block.position().x, -0.5f, 0.03f) << "with both keys held it goes left";
    Hold("A", false);
    Hold("D", false);
    // The crate was given no movement of its own, so the same distance shows that it was carried.
    EXPECT_NEAR(crate.position().x, -0.5f, 0.03f);

    // Throws the crate off the block, upwards.
    crate.Get<Body>()->velocity = {0, 5};
    Wait(0.5f);
    EXPECT_EQ(crate.parent(), home);
}

}  // namespace
