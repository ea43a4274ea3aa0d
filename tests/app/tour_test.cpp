// The monkey's tour of all the games, which under the sanitizers also finds whatever one of them leaks.
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "tests/support/app_test.h"

namespace {

using namespace engine;

class TourTest : public AppTest {
protected:
    /// Waits out and closes whatever ad the monkey has left on the screen.
    void ComeBackToHub() {
        while (RunState<World>().HasCover()) {
            Wait(1);
            PressKey(Input::backKey);
        }
        Load("MainScene");
        Wait(8);
    }

    /// Gives the number of objects that the hub has afterwards.
    std::size_t Tour() {
        for (const char* entry :
             {"OnPlayButtonClick", "PlayKimbaro", "PlayTank", "PlayTrap", "PlayHero", "PlayFruit"}) {
            Tap(entry);
            EXPECT_NE(SceneName(), "MainScene") << entry;
            Monkey(25);
            ComeBackToHub();
            EXPECT_EQ(Time::Scale(), 1) << entry;
        }
        return harness::ActiveObjects().size();
    }
};

TEST_F(TourTest, EnteringAndLeavingEveryGameManyTimesLeavesTheHubAsItWas) {
    OpenHub();
    const std::size_t objects = Tour();  // a game's first visit makes its persistent objects
    for (int round = 0; round < 6; ++round) EXPECT_EQ(Tour(), objects);
}

}  // namespace
