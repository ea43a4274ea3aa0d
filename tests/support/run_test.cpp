#include "tests/support/run_test.h"

#include <fmt/format.h>

using namespace engine;

RunTest::RunTest() {
    options.profile = profile.path();
    options.headless = true;
    options.journal = [this](const JournalEntry& entry) { journal_.push_back(entry); };
}

RunTest::~RunTest() {
    Quit();
    EXPECT_THAT(Take("error"), testing::IsEmpty());
}

void RunTest::Launch(std::vector<Scene> buildList) {
    Quit();
    app_.emplace(std::move(buildList), options);
}

void RunTest::Launch(Template scene) {
    Launch(std::vector<Scene>{{"Test", std::move(scene)}});
}

void RunTest::Quit() {
    app_.reset();
}

void RunTest::Frames(int count) {
    for (int i = 0; i < count; ++i) app_->Frame();
}

void RunTest::Wait(float seconds) {
    Frames(std::max(1, static_cast<int>(std::lround(seconds * Time::framesPerSecond))));
}

std::vector<std::string> RunTest::Take(const std::string& kind) {
    std::vector<std::string> taken;
    for (const JournalEntry& entry : journal_) {
        if (entry.kind != kind) continue;
        std::vector<std::string> arguments;
        for (const auto& argument : entry.arguments) {
            arguments.push_back(std::visit([](const auto& value) { return fmt::to_string(value); }, argument));
        }
        taken.push_back(fmt::format("{}", fmt::join(arguments, "|")));
    }
    std::erase_if(journal_, [&kind](const JournalEntry& entry) { return entry.kind == kind; });
    return taken;
}

void RunTest::ExpectError(const std::string& text) {
    EXPECT_THAT(Take("error"), testing::ElementsAre(testing::HasSubstr(text)));
}
