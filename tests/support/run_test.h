// The fixture of every test that runs the engine. An error in the journal fails the test unless it is expected.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/core/time.h"
#include "tools/harness/temporary_folder.h"

class RunTest : public testing::Test {
protected:
    RunTest();
    ~RunTest() override;

    /// Starts a run with those scenes, ending the one before. Both have the same profile folder.
    void Launch(std::vector<engine::Scene> buildList);
    /// The same with one scene.
    void Launch(engine::Template scene = [](engine::Object&) {});
    void Quit();

    void Frames(int count);
    void Wait(float seconds);

    /// Takes the journal's entries of that kind, each as its arguments joined by "|".
    std::vector<std::string> Take(const std::string& kind);
    /// Exactly one error has been logged since the last look, and it contains that text.
    void ExpectError(const std::string& text);

    harness::TemporaryFolder profile;
    engine::RunOptions options;  // for the next launch

private:
    std::vector<engine::JournalEntry> journal_;
    std::optional<engine::App> app_;
};
