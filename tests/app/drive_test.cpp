// The drive program from outside, and the whole app under its monkey.
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "tests/support/app_test.h"

namespace {

using nlohmann::json;

class DriveTest : public AppTest {
protected:
    // Runs the program as a separate process, with the commands as its input, and parses each line
    // of its output as one JSON answer. The exit status must be 0 even when some commands were
    // refused.
    std::vector<json> Drive(const std::string& arguments, const std::string& commands) {
        const std::filesystem::path in = profile.path() / "in", out = profile.path() / "out";
        engine::WriteFile(in, commands);
        EXPECT_EQ(std::system(fmt::format("'{}' {} < '{}' > '{}'", engine::AssetPath("../drive").string(), arguments,
                                          in.string(), out.string())
                                  .c_str()),
                  0);
        const std::string text = engine::ReadFile(out).value_or("");
        std::vector<json> answers;
        for (const std::string_view line : engine::Split(engine::Trim(text), '\n'))
            answers.push_back(json::parse(line));
        return answers;
    }
};

TEST_F(DriveTest, EveryCommandGetsOneAnswerAndABadOneChangesNothing) {
    const std::string shot = profile.path() / "shot.png";
    // Each command is paired with whether it should succeed. Both spellings of the escape key must
    // work, and the key opens the dialog whose button is looked for below. The last three commands
    // are read by their place from the end, so new ones belong above "stats".
    const std::vector<std::pair<std::string, bool>> script{
        {"wait 2.1", true},
        {"down 10 10 1", true},
        {"move 20 20 1", true},
        {"up 1", true},
        {"wait 0.1", true},
        {"key escape down", true},
        {"key Escape up", true},
        {"wait 0.5", true},
        {"tap Nothing", false},
        {"wait soon", false},
        {"key Nokey down", false},
        {"dance", false},
        {"setpref k [1]", false},
        {"setpref k \"a b\"", true},
        {"type x", true},
        {"shot " + shot, true},
        {"stats", true},
        {"pref k", true},
        {"look", true},
    };
    std::string commands;
    int waited = 0;  // frames: the waits alone run them
    for (const auto& [command, ok] : script) {
        commands += command + "\n";
        // Testing ok first keeps "wait soon" away from std::stof, which would throw on it. The sum
        // is 126 + 6 + 30 = 162 frames at 60 a second, rounded because a product such as 2.1f * 60
        // need not be whole.
        if (ok && command.starts_with("wait "))
            waited += static_cast<int>(std::lround(std::stof(command.substr(5)) * engine::Time::framesPerSecond));
    }
    // Half the design size, so that an answer given in design units instead of window pixels would
    // be noticed.
    const engine::Int2 window(engine::Screen::landscapeSize / 2.0f);
    const std::vector<json> answers = Drive(fmt::format("--size {}x{}", window.x, window.y), commands);

    ASSERT_EQ(answers.size(), script.size());
    for (std::size_t i = 0; i < script.size(); ++i) EXPECT_EQ(answers[i]["ok"], script[i].second) << script[i].first;
    // The refused commands must not have run any frames, so the count equals that of the good
    // waits alone.
    EXPECT_EQ(answers.end()[-3]["frames"], waited);
    EXPECT_EQ(answers.end()[-2]["value"], "a b");
    const json& objects = answers.back()["objects"];
    const auto button = std::ranges::find(objects, "OnExitDialogCancelButtonClick",
                                          [](const json& seen) { return seen["name"].get<std::string>(); });
    ASSERT_NE(button, objects.end());
    constexpr engine::Vec2 rightAnswer{146, -100};  // where a message dialog has it, from the screen's centre, y up
    const float scale = static_cast<float>(window.x) / engine::Screen::landscapeSize.x;  // window pixels a design one
    // At a scale of 0.5 the button lies 73 pixels right of the window's centre and 50 below it.
    // The sign of y flips because pixels count downwards.
    const engine::Vec2 pixel = engine::Vec2(window) / 2.0f + engine::Vec2{rightAnswer.x, -rightAnswer.y} * scale;
    EXPECT_EQ(json::array({(*button)["px"], (*button)["py"], (*button)["clickable"]}),
              json::array({pixel.x, pixel.y, true}));
    EXPECT_EQ(engine::DecodePng(engine::ReadFile(shot).value()).value().size, window);
}

// The finger from "down" is never lifted, so the tap has to get through as a separate touch.
// Reaching the Question scene proves that the button took it.
TEST_F(DriveTest, ATapWorksBesideAFingerThatIsHeldDown) {
    const std::string commands = "load MainScene\ndown 640 20\nwait 0.1\ntap OnPlayButtonClick\nlook\n";
    EXPECT_EQ(Drive("", commands).back()["scene"], "Question");
}

// A pipe shows both ways to go wrong: renaming a finished file over it would replace it, and
// simply opening it for writing would wait for a reader that never comes.
TEST_F(DriveTest, AShotNeverReplacesWhatIsNotAPlainFile) {
    const std::filesystem::path pipe = profile.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(Drive("", "shot " + pipe.string()).back()["ok"], false);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

// The run with another seed shows that the equality above it means something: the answers do
// depend on the seed.
TEST_F(DriveTest, TheSameSeedGivesTheSameRun) {
    const std::string commands = "monkey 60\nlook\nevents\n";
    const std::vector<json> first = Drive("--seed 5", commands);
    EXPECT_TRUE(Drive("--seed 5", commands) == first);
    EXPECT_FALSE(Drive("--seed 6", commands) == first);
}

TEST_F(DriveTest, TheMonkeyFindsNoErrorInTheShell) {
    for (const char* scene : {"MainScene", "Question", "Passed", "TestAds"}) MonkeyIn([&] { Load(scene); });
}

}  // namespace
