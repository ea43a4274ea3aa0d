// The fixture of every test that runs the engine. An error in the journal fails the test unless it is expected.
#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "tools/harness/harness.h"

/// While it lives, a process of root, whom no permission stops, acts as nobody.
class AsNobody {
public:
    AsNobody();
    ~AsNobody();
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

    /// Whether permissions stop this process now, and it can still run the app from here.
    bool Works() const;

private:
    bool isRoot_;
    bool isNobody_;
};

class RunTest : public testing::Test, public harness::Harness {
protected:
    ~RunTest() override;

    using Harness::Launch;
    /// A run with one scene.
    void Launch(engine::Template scene = [](engine::Object&) {});

    /// Takes the journal's entries of that kind, each as its arguments joined by "|".
    std::vector<std::string> Take(const std::string& kind);
    /// Exactly one error has been logged since the last look, and it contains that text.
    void ExpectError(const std::string& text);

    // A server and the network take real time, which frames do not: these give them some between frames.
    /// Runs frames until the condition holds, for ten minutes of game time and some seconds of real time at least.
    bool Eventually(const std::function<bool()>& condition);
    /// Plays that many seconds of game time. Before each frame it waits until the network has answered every download
    /// underway, for `patience` at most: with a host that holds its answer back, that is the real time it has.
    void Play(float seconds, std::chrono::microseconds patience = std::chrono::milliseconds(1));

    /// Whether an object of that name is active.
    static bool Shows(const std::string& name);
    /// Whether anything of the active object of that name is drawn, and not faded out to nothing.
    static bool Sees(const std::string& name);
    /// The text on the active object of that name, or the first one inside it.
    static std::string TextOf(const std::string& name);
    /// Every text that is showing.
    static std::vector<std::string> Texts();
    /// Where on the screen the object's own sprite or text is drawn, edge included. Empty if it draws nothing.
    static engine::Rect ScreenArea(const engine::Object& object);
    /// Where on the screen the object and everything below it draw what shows: a sprite by its pixels that are a
    /// quarter opaque or more, the rest by their extent. Empty if nothing is drawn.
    static engine::Rect DrawnArea(const engine::Object& object);
    /// For each object, the share of the pixels that it and everything below it draw, by DrawnArea's measure, that
    /// still show once the later sprites of the others have covered theirs; looked at by design pixels of the screen.
    /// 1 for one that draws nothing.
    static std::vector<float> ShowingShares(const std::vector<const engine::Object*>& objects);
};
