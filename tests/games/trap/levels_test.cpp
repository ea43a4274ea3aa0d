// Every level can be won however it is entered, and catches whoever does not know it.
#include "engine/core/files.h"
#include "games/trap/scenes/mosaic.h"
#include "tests/games/trap/trap_test.h"

namespace {

using trap::World;
constexpr float humanSlop = 0.05f;  // seconds either way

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

class TrapLevel : public TrapTest, public testing::WithParamInterface<std::tuple<World, int>> {
protected:
    void Enter() {
        options.settings = {"ads=off", "promoList="};
        OpenTrap();
        engine::Prefs::SetInt("Rate", 1);
        JumpToLevel(world, level);
    }

    const World world = std::get<0>(GetParam());
    const int level = std::get<1>(GetParam());
};

TEST_P(TrapLevel, IsWonFromSavedProgressEarlyOrLate) {
    for (const float slop : {0.0f, -humanSlop, humanSlop}) {
        Enter();
        EXPECT_TRUE(Wins(world, slop));
    }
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

INSTANTIATE_TEST_SUITE_P(Classic, TrapLevel, testing::Combine(testing::Values(World::classic), testing::Range(0, 12)));
INSTANTIATE_TEST_SUITE_P(NewWorld, TrapLevel,
                         testing::Combine(testing::Values(World::newWorld), testing::Range(0, 18)));

class TrapWorld : public TrapTest, public testing::WithParamInterface<World> {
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
    const bool isClassic = GetParam() == World::classic;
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

INSTANTIATE_TEST_SUITE_P(Both, TrapWorld, testing::Values(World::classic, World::newWorld));

}  // namespace
