// The monkey's tour of all the games, which under the sanitizers also finds whatever one of them leaks.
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
};

TEST_F(TourTest, EnteringAndLeavingEveryGameManyTimesLeavesTheHubAsItWas) {
    OpenHub();
    ComeBackToHub();
    const std::size_t objects = harness::ActiveObjects().size();

    for (int round = 0; round < 6; ++round) {
        for (const char* entry :
             {"OnPlayButtonClick", "PlayKimbaro", "PlayTank", "PlayTrap", "PlayHero", "PlayFruit"}) {
            SCOPED_TRACE(fmt::format("{} in round {}", entry, round));
            Tap(entry);
            ASSERT_NE(SceneName(), "MainScene");
            Monkey(25);
            ComeBackToHub();
            ASSERT_EQ(harness::ActiveObjects().size(), objects);
            EXPECT_EQ(Time::Scale(), 1);
        }
    }
}

}  // namespace
