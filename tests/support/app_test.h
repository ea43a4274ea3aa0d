// The fixture of the tests that play the whole app.
#pragma once

#include "app/build_list.h"
#include "engine/core/scenes.h"
#include "tests/support/run_test.h"

class AppTest : public RunTest {
protected:
    /// Starts the app, or starts it again on the same profile.
    void Boot() { Launch(app::BuildList()); }

    /// From a start, through the loading screen.
    void OpenHub() {
        Boot();
        Wait(2.1f);
        Tap("EnterMM");
        ASSERT_EQ(SceneName(), "MainScene");
    }

    /// From a start, through the hub's entry of that name.
    void OpenGame(const std::string& entry) {
        OpenHub();
        Tap(entry);
    }

    /// Five minutes of the monkey on each of two seeds, one with the ad networks and one without. It soon finds a way
    /// out, so `enter` is called again and again, from the hub, to put it back.
    void MonkeyIn(const std::function<void()>& enter) {
        for (const int seed : {1, 2}) {
            options.seed = seed;
            options.settings = {seed == 1 ? "ads=on" : "ads=off"};
            for (int visit = 0; visit < 5; ++visit, options.seed += 100) {
                OpenHub();
                enter();
                Monkey(60);
            }
        }
    }

    static std::string SceneName() { return engine::Scenes::CurrentName(); }
};
