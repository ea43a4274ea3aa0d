// The asset baker, run as the build runs it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

std::string Sheet(const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg'>\n" + body + "\n</svg>";
}

// Gives each test a new temporary folder and runs the baker there through the shell. Every command
// writes its output and errors to "printed" over those of the one before, so a test must read them
// before it runs the next.
class BakeTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = fs::temp_directory_path() / "bake-test-XXXXXX";
        // mkdtemp writes the real name over the Xs in the string itself, so the folder is taken
        // from the pattern only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    bool Bake(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before the baker starts.
        std::ofstream(folder_ / "source") << text;
        return Shell(fmt::format("'{}' baked {} source", BAKE_PROGRAM, name));
    }
    bool Sweep(const std::string& names) { return Shell(fmt::format("'{}' --sweep baked {}", BAKE_PROGRAM, names)); }
    bool Shell(const std::string& command) {
        return std::system(fmt::format("cd '{}' && {} >printed 2>&1", folder_.string(), command).c_str()) == 0;
    }

    bool Exists(const std::string& file) const { return fs::exists(folder_ / file); }
    std::string Read(const std::string& file) const {
        return (std::ostringstream() << std::ifstream(folder_ / file).rdbuf()).str();
    }

private:
    fs::path folder_;
};

TEST_F(BakeTest, FramesEachSpriteRoundItsOrigin) {
    ASSERT_TRUE(Bake("sprites/a/b.svg", Sheet(R"svg(
        <g id="sky" data-slice="1 2 3 4"><rect x="-10" y="-30" width="40" height="40" fill="url(#sky)"/></g>
        <g id="boxed" data-box="0 0 700 700" data-scale="2"><use href="#sky"/></g>
        <g id="twin" data-box="0 0 700 700" data-scale="2"><use href="#sky"/></g>)svg")))
        << Read("printed");

    const json index = json::parse(Read("baked/sprites/a/b.json"));
    // The index keeps the order of the sheet, although the two large sprites are packed first and
    // this one lands on the last page.
    const json& inked = index["sprites"][0];
    EXPECT_EQ(inked["id"], "sky");
    constexpr double standardScale = 1.5;  // baked pixels to a design pixel, where a sprite does not say
    EXPECT_EQ(inked["rect"][2], 40 * standardScale) << "its width in baked pixels";
    EXPECT_EQ(inked["size"], json({40, 40}));
    // The rectangle runs from -10 to 30 across and from -30 to 10 down, so the origin lies 10 of
    // 40 from the left and 10 of 40 from the bottom.
    EXPECT_EQ(inked["pivot"], json({0.25, 0.25}));
    EXPECT_EQ(inked["border"], json({1, 2, 3, 4}));
    const json& boxed = index["sprites"][1];
    EXPECT_EQ(boxed["rect"][2], 700 * 2) << "its box's width at its own scale";
    // The box starts at the origin, which is therefore its top left corner: 0 from the left and
    // the full height from the bottom.
    EXPECT_EQ(boxed["pivot"], json({0, 1}));
    // Each is 1400 by 1400 pixels, far above the 262144 from which a sprite gets a page of its
    // own, so even equal pictures are kept apart.
    EXPECT_NE(boxed["page"], index["sprites"][2]["page"]);
    EXPECT_EQ(index["pages"][1]["file"], "b.1.page");
}

// The names alternate down the sheet, so that neither order nor size explains the grouping: at 30
// pixels across, all four would fit on one page.
TEST_F(BakeTest, SpritesThatNameTheirPagesShareOnlyThose) {
    ASSERT_TRUE(Bake("sprites/c.svg", Sheet(R"svg(
        <g id="one"><circle r="10" fill="#fff"/></g>
        <g id="badge" data-pages="badges"><circle r="10" fill="#f00"/></g>
        <g id="two"><circle r="10" fill="#0f0"/></g>
        <g id="pin" data-pages="badges"><circle r="10" fill="#00f"/></g>)svg")))
        << Read("printed");

    const json sprites = json::parse(Read("baked/sprites/c.json"))["sprites"];
    EXPECT_EQ(sprites[0]["page"], sprites[2]["page"]);
    EXPECT_EQ(sprites[1]["page"], sprites[3]["page"]);
    EXPECT_NE(sprites[0]["page"], sprites[1]["page"]);
}

TEST_F(BakeTest, CutsALoopToItsWrittenLength) {
    // Two seconds, then four that end in a rest.
    ASSERT_TRUE(Bake("music/a.abc", "X:1\n%%loop\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nCDEF|[Q:1/4=60]GABz|\n"));
    ASSERT_TRUE(Shell("soxi -D baked/sounds/a.ogg"));
    // Four quarter notes at 120 a minute take 2 seconds and four at 60 take 4. The closing rest
    // counts in full, and nothing may ring on past it.
    EXPECT_NEAR(std::stod(Read("printed")), 6, 0.002);
}

TEST_F(BakeTest, AFallingSweepSoundsToItsEnd) {
    ASSERT_TRUE(Bake("sounds/a.sfx", "fall\n  synth 0.5 sawtooth 600/200 highpass 100"));
    ASSERT_TRUE(Shell("soxi -D baked/sounds/a/fall.ogg"));
    // The length alone is compared, so a sound that broke off during the sweep would show as a
    // shorter file.
    EXPECT_NEAR(std::stod(Read("printed")), 0.5, 0.01);
}

TEST_F(BakeTest, RefusesABadSourceAndSaysWhere) {
    const std::string dot = "<g id='a'><circle r='4'/></g>";
    // Each message is a part of what the baker prints, with the line number where it gives one.
    // The 1400 wide rectangle bakes to 2100 pixels at the standard scale, while a page of 2048
    // less a gutter of 3 on either side holds 2042.
    const struct {
        std::string name, text, message;
    } cases[] = {
        {"sprites/a.svg", Sheet("<g id='a'><circle r='4'></g> "), "source:2:"},
        {"sprites/a.svg", Sheet("<g id='a'/>"), "source:2: error: 'a' draws nothing"},
        {"sprites/a.svg", Sheet(dot + "\n" + dot), "source:3: error: 'a' is defined twice"},
        {"sprites/a.svg", Sheet("<g id='a'><circle r='4' fill='url(#son)'/></g>"), "source:2: error: nothing has"},
        {"sprites/a.svg", Sheet("<g id='a'><rect width='1400' height='9'/></g>"), "more than a page holds"},
        {"sprites/a.svg", Sheet("<g id='a' data-slice='5'><circle r='4'/></g>"), "leaves no middle"},
        {"sprites/a.emoji", "size 40\na Ж", "source:2: error: the emoji font lacks"},
        {"sprites/a.emoji", "size 40\na 🐼🐼", "is not one glyph"},
        {"sounds/a.sfx", "a\n  synth sine 440", "source:2: error: 'sine' is not a number"},
        {"sounds/a.sfx", "a\n  synth 0.1 sine 440 lowpas 9", "source:2: error: sox failed"},
        {"sounds/a.sfx", "a\n  notes harp 120 z", "source:2: error: it makes no sound"},
        {"sounds/a.sfx", "../a\n  synth 0.1 sine 440", "source:1: error: '../a' is not a name"},
        {"stages/a.txt", "stage 1 115", "source:1: error: '5' is no enemy"},
        {"stages/a.txt", "stage 1 11\n  .............", "source:1: error: a stage has 13 rows"},
        {"music/a.abc", "X:1\n%%loop\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|\n", "source:6: error: Track 0 Bar 1 has 3"},
    };
    // The cases share a folder, each overwriting the source and output of the last. A refusal
    // needs both a failing exit status and the message.
    for (const auto& [name, text, message] : cases) {
        EXPECT_FALSE(Bake(name, text)) << text;
        EXPECT_PRED_FORMAT2(testing::IsSubstring, message, Read("printed"));
    }
}

TEST_F(BakeTest, SweepsOutWhatNoSourceYieldsAnyMore) {
    const std::string layer = "\n  synth 0.1 pinknoise\n";
    ASSERT_TRUE(Bake("sounds/a.sfx", "before" + layer));
    ASSERT_TRUE(Bake("sounds/a.sfx", "after" + layer));
    ASSERT_TRUE(Bake("sounds/removed.sfx", "b" + layer));
    // The recipe is noise, so equal bytes show that baking is repeatable. Comparing inside
    // EXPECT_TRUE keeps the binary contents out of a failure's output.
    EXPECT_TRUE(Read("baked/sounds/a/before.ogg") == Read("baked/sounds/a/after.ogg")) << "one recipe, two sounds";

    // The names are the sources that remain. "before" goes because the last bake of a.sfx no
    // longer yields it, and "b" because its source is not named.
    ASSERT_TRUE(Sweep("sounds/a.sfx"));
    EXPECT_TRUE(Exists("baked/sounds/a/after.ogg"));
    EXPECT_FALSE(Exists("baked/sounds/a/before.ogg"));
    EXPECT_FALSE(Exists("baked/sounds/removed/b.ogg"));

    ASSERT_TRUE(Bake("sounds/a/after.ogg", "a second source of the same file"));
    // Both sources now yield baked/sounds/a/after.ogg, and the sweep must fail when two claim one
    // file.
    EXPECT_FALSE(Sweep("sounds/a.sfx sounds/a/after.ogg"));
}

}  // namespace
