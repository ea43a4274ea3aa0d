// Coming to the tile game and leaving it: the tutorial, saved games and the sound switch.
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "tests/games/tiles/tiles_test.h"

namespace tiles {

using engine::Button;
using engine::Camera;
using engine::FindNamed;
using engine::FindObjects;
using engine::Image;
using engine::Input;
using engine::Object;
using engine::Prefs;
using engine::Slider;

namespace {

TEST_F(TilesTest, TheTutorialIsShownOnceAndTheTouchThatEndsItWorksNoIcon) {
    OpenGame("PlayKimbaro");
    EXPECT_FALSE(Shows("MyNativeListApp"));
    Tap("ButtonPlay");
    Wait(5);
    // A touch this early does not end the tutorial. The one after the message does, and the hearts
    // still at 10 show that it gave no hint as well.
    Tap("Help");
    EXPECT_TRUE(Shows("BGPopUpTuto"));
    Wait(1.6f);
    EXPECT_EQ(TextOf("MessergerText"), "Touch screen to Play Game");
    Tap("Help");
    EXPECT_EQ(TextOf("HeartText"), "10");

    std::map<int, int> copies;
    const Board board = Seen();
    for (const Point cell : innerCells) ++copies[board[cell]];
    // A fresh board has four tiles of each kind, and no key of 0 means no empty cell.
    EXPECT_THAT(copies, testing::Each(testing::Pair(testing::Gt(0), 4)));

    Tap("Pause");
    Tap("ButtonPlay");
    EXPECT_EQ(Seen(), board);

    OpenGame("PlayKimbaro");
    // Nothing was saved, so there is no game to continue. The play button now leads straight to a
    // full board, without the tutorial.
    EXPECT_EQ(TextOf("ButtonPlay"), "New Game");
    Tap("ButtonPlay");
    EXPECT_EQ(Tiles().size(), innerCells.size());
}

TEST_F(TilesTest, ASavedGameResumesExactlyAfterARestart) {
    Resume(Drawn({"AABC", "..CB", "DD"}), {{"dbLevel", 8}, {"dbTime", 120}, {"dbScore", 300}});
    Match({1, 1}, {1, 2});
    Wait(3.6f);
    Tap("Load");
    const Board board = Seen();
    // 120 and 3.6 s of play, stored in whole seconds.
    EXPECT_EQ(Prefs::GetInt("dbTime"), 123);

    OpenGame("PlayKimbaro");
    Tap("ButtonPlay");
    EXPECT_EQ(Seen(), board);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"LEVEL:8", "SCORE: 302"}));
    EXPECT_EQ(TextOf("HeartText"), "2");
    // The slider shows the part of the 420 s that has gone by; the tolerance is about 0.4 s.
    EXPECT_NEAR(FindNamed("TimeEnd")->Get<Slider>()->value(), 123 / 420.0, 0.001);
}

TEST_F(TilesTest, WithNoSoundSavedGameANewOneStartsAndTheHighScoreStays) {
    // The first case has no saved game at all. The others damage one entry each: a board that is
    // too short, a number in place of its text, levels on either side of 1 to 112, and text in
    // place of a number.
    const Saved cases[] = {{{"cc1", 0}},     {{"dbMap1", "-1-1"}}, {{"dbMap1", 7}},
                           {{"dbLevel", 0}}, {{"dbLevel", 113}},   {{"dbLevel", "two"}}};
    for (Saved saved : cases) {
        // This must be asked before OpenSaved, which fills in a `cc1` of 1 for the damaged cases.
        const bool isDamaged = !saved.contains("cc1");
        saved["dbHighScore"] = 500;
        OpenSaved(Drawn({"AA"}), saved);
        EXPECT_EQ(TextOf("ButtonPlay"), "New Game");
        // The flag serves as the count: one message for a damaged game, none where nothing was
        // saved.
        EXPECT_THAT(Take("log"), Contains(HasSubstr("damaged")).Times(isDamaged));

        Tap("ButtonPlay");
        ASSERT_EQ(Tiles().size(), innerCells.size());
        const auto [first, second] = AnyJoinablePair(Seen()).value();
        Match(first, second);
        EXPECT_EQ(TextOf("ScoreText"), "SCORE: 2");
        // The 2 points of the new game must not replace the old record.
        EXPECT_EQ(Prefs::GetInt("dbHighScore"), 500);
    }
}

TEST_F(TilesTest, WildSavedFiguresAreBroughtIntoRange) {
    constexpr int most = std::numeric_limits<int>::max();
    // Adding points to the largest int would overflow, so the score is first brought down to
    // 1,000,000,000. Hearts of -4 become 0, and the win adds one.
    Resume(Drawn({"AA"}), {{"dbLevel", 5}, {"cc1", most}, {"dbScore", most}, {"dbHeart", -4}, {"dbTime", most}});
    Match({1, 1}, {1, 2});
    EXPECT_EQ(Prefs::GetInt("dbScore"), 1'000'000'002);
    EXPECT_EQ(TextOf("HeartText"), "1");
}

TEST_F(TilesTest, ANewGameIsStartedOnlyOnYesAndLeavesNothingToContinue) {
    Resume(Drawn({"AABB"}), {{"dbLevel", 20}, {"dbScore", 90}, {"dbHighScore", 90}});
    // Leaves a tile chosen, to see below that the new game forgets it.
    TapCell({1, 1});
    for (const bool byBackKey : {false, true}) {
        Tap("IconNew");
        Wait(0.3f);
        // The back key must answer the prompt as No does, with the four tiles still there.
        byBackKey ? PressKey(Input::backKey) : Tap("No");
        EXPECT_EQ(Tiles().size(), 4u);
        EXPECT_FALSE(Shows("Yes")) << byBackKey;
    }

    Tap("IconNew");
    Wait(0.3f);
    Tap("Yes");
    EXPECT_EQ(Seen().CountAllAnimal(), std::ssize(innerCells));
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"LEVEL:1", "SCORE: 0", "10"}));
    Take("sound");
    TapCell({1, 2});
    // Had the old choice lasted, this touch would have been the second of a pair and made another
    // sound.
    EXPECT_THAT(Take("sound"), ElementsAre("tiles/choose"));

    OpenGame("PlayKimbaro");
    EXPECT_EQ(TextOf("ButtonPlay"), "New Game");
    EXPECT_EQ(Prefs::GetInt("dbHighScore"), 90);
}

TEST_F(TilesTest, TheSoundSwitchLastsForTheRunAndTheWayBackLeadsThroughThePause) {
    Resume(Drawn({"AABB"}));
    Tap("IconSound");
    PressKey(Input::backKey);  // as the pause icon
    EXPECT_EQ(TextOf("Caption"), "Paused");
    Tap("BackMMAllGame");
    ASSERT_EQ(SceneName(), "MainScene");
    Tap("PlayKimbaro");
    // Drops earlier sounds, so that the empty list below speaks for the match alone. The switch
    // was set before the trip to the hub and still holds.
    Take("sound");
    Tap("ButtonPlay");
    Match({1, 1}, {1, 2});
    EXPECT_EQ(TextOf("ScoreText"), "SCORE: 2");
    EXPECT_THAT(Take("sound"), IsEmpty());
    EXPECT_EQ(FindNamed("IconSound")->Get<Button>()->icon->image.name(), "icons/sound-off");
}

TEST_F(TilesTest, TheMonkeyBreaksNothing) {
    MonkeyIn([this] {
        Tap("PlayKimbaro");
        Tap("ButtonPlay");
    });
}

}  // namespace
}  // namespace tiles
