// Playing the tile game's levels.
#include <set>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "tests/games/tiles/tiles_test.h"

namespace tiles {

using engine::Button;
using engine::Camera;
using engine::FindNamed;
using engine::FindObjects;
using engine::Image;
using engine::Object;
using engine::Prefs;
using engine::Ref;
using engine::Rng;
using engine::Sprite;
using engine::Vec2;

namespace {

/// Shifts the line through that cell once for each letter: Left, Right, Up or Down.
Board Shifted(Board board, Point through, std::string_view ways) {
    // Points hold the row in x, 1 to 8, and the column in y, 1 to 16.
    for (const char way : ways) {
        // Cells are read from this copy, since moving them in place would overwrite neighbours
        // still to be read. "LL" takes a fresh copy for its second step.
        const Board before = board;
        const int down = (way == 'D') - (way == 'U'), right = (way == 'R') - (way == 'L');
        for (const Point cell : innerCells) {
            // Up and Down move the column of the given cell, Left and Right its row; cells off
            // that line keep their tiles.
            if (down ? cell.y != through.y : cell.x != through.x) continue;
            // Both sums wrap round: Down from row 8 gives (8 + 1 + 7) % 8 + 1 = 1, and Left from
            // column 1 gives (1 - 1 + 15) % 16 + 1 = 16. A direction of 0 gives the same number
            // back.
            board[{(cell.x + down + 7) % 8 + 1, (cell.y + right + 15) % 16 + 1}] = before[cell];
        }
    }
    return board;
}

// `atFirst` and `atSecond` are ways for Shifted, through the cell tapped first and the one tapped
// second. Divided by 14, the numbers in the table leave each remainder from 0 to 13 once, so a new
// entry should keep that spread.
struct Level {
    int number;
    const char* folder;
    const char* atFirst;
    const char* atSecond;
};

// Every rule, and between them every picture set.
constexpr Level levels[] = {
    {15, "classic", "", ""},  {2, "animal2", "L", "L"},    {31, "z", "D", "D"},   {46, "t1", "R", "R"},
    {61, "z2", "U", "U"},     {76, "e", "L", "R"},         {91, "d", "U", "D"},   {106, "b", "L", "D"},
    {9, "animal2", "R", "U"}, {24, "classic", "LL", "DD"}, {39, "z", "UU", "RR"}, {54, "t1", "RR", "UU"},
    {69, "z2", "RR", "LL"},   {84, "e", "UU", "DD"},
};

class TileLevelTest : public TilesTest, public testing::WithParamInterface<Level> {};

// Plays a whole level. Each round predicts the next board from the one on the screen and compares
// the two afterwards; as the board is read anew each time, nothing carries over from round to
// round.
TEST_P(TileLevelTest, IsClearedByTapsAndShiftsByItsRule) {
    const Level level = GetParam();
    const std::string folder = fmt::format("Animal/{}", level.folder);
    Board full;
    full.SetupFirstLevel();
    // The seed is the level's number, so a failing level fails with the same map and the same taps
    // when it is run again.
    Rng random(level.number);
    full.ChangeRandomMap(random);
    Resume(full, {{"dbLevel", level.number}});
    ASSERT_EQ(Image::AllOf(folder).size(), 32u);

    for (auto left = std::ssize(innerCells); left > 0; left -= 2) {
        // A dead board is reshuffled after a delay. With Settle's 0.55 s this makes 1.65 s, just
        // past the 1.6 s after which the test of dead boards finds a new one.
        if (!AnyJoinablePair(Seen(folder))) Wait(1.1f);
        Board board = Seen(folder);
        ASSERT_EQ(board.CountAllAnimal(), left);
        auto [first, second] = AnyJoinablePair(board).value();
        // The order of the taps decides which shift goes through which cell, so both orders should
        // occur.
        if (random.Chance(0.5f)) std::swap(first, second);
        Match(first, second);
        Settle();

        board[first] = board[second] = 0;
        // The first tile's shift comes before the second's, and the second still goes through the
        // cell that was tapped, whatever the first has moved into it. With both in one row, "L"
        // and "L" move that row two cells.
        board = Shifted(Shifted(board, first, level.atFirst), second, level.atSecond);
        // A dead board gets reshuffled, so its exact tiles are left unchecked. The empty board
        // after the last pair has no joinable pair either and is passed over too.
        if (AnyJoinablePair(board)) {
            ASSERT_EQ(BoardText(Seen(folder)), BoardText(board));
        }
    }

    ASSERT_TRUE(WaitUntil([] { return Tiles().size() == innerCells.size(); }));
    EXPECT_EQ(TextOf("LevelText"), fmt::format("LEVEL:{}", level.number + 1));
    EXPECT_EQ(Prefs::GetInt("dbLevel"), level.number + 1);
    // Resume saved 3 hearts, and winning a level adds one.
    EXPECT_EQ(Prefs::GetInt("dbHeart"), 4);
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("dbTime", -1), 0);
    EXPECT_THAT(Take("analytics"), Contains(HasSubstr(fmt::format("Level:{}", level.number + 1))));
}

// Each test is named after the level it leads to: 15 is listed as Level16.
INSTANTIATE_TEST_SUITE_P(Rules, TileLevelTest, testing::ValuesIn(levels),
                         [](const auto& info) { return fmt::format("Level{}", info.param.number + 1); });

TEST_F(TilesTest, ArrowsAtTheEndsOfEachTurningLinePointTheWayItGoesOnceForEachCell) {
    struct Case {
        int level;
        Point first, second;
        std::multiset<float> rotations;  // of the arrows, in degrees: 0 points right
    };
    // A moving line has an arrow at both ends for each cell it moves. Level 8 moves a row and a
    // column by one, which makes two and two; level 2 moves one row by two, which makes four; in
    // level 6 the two shifts cancel out.
    const Case cases[] = {
        {8, {1, 1}, {2, 3}, {180, 180, -90, -90}},  // the first tile's row left, the second's column down
        {2, {1, 1}, {1, 2}, {180, 180, 180, 180}},  // both in one row, which moves two cells
        {6, {1, 1}, {1, 2}, {}},                    // left and back right
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        // The pair in row 3 lies outside the cells that move and keeps the single match from
        // winning the level.
        Board board = Drawn({"", "", "BB"});
        board[test.first] = board[test.second] = 1;
        Resume(board, {{"dbLevel", test.level}});
        Match(test.first, test.second);
        std::multiset<float> rotations;
        for (const Object* arrow : FindObjects([](const Object& object) { return object.name == "ShiftArrow"; })) {
            rotations.insert(arrow->localRotation());
        }
        EXPECT_EQ(rotations, test.rotations);
        Wait(1.1f);
        EXPECT_FALSE(Shows("ShiftArrow"));
    }
}

TEST_F(TilesTest, QuickMatchesRaiseTheMultiplierToFiveAndAPauseOfFiveSecondsEndsIt) {
    // Eight pairs for seven matches, so the level is not won on the way. Level 1 shifts nothing,
    // which lets the loop count on through the columns.
    Resume(Drawn({"AABBCCDDEEFFGGHH"}), {{"dbHighScore", 25}});
    int column = 1;
    // The steps are 2, 4, 6, 8, 10 and 10: two points times a multiplier that grows by one with
    // each quick match and stops at five.
    for (const int score : {2, 6, 12, 20, 30, 40}) {
        Match({1, column}, {1, column + 1});
        column += 2;
        EXPECT_EQ(TextOf("ScoreText"), fmt::format("SCORE: {}", score));
        EXPECT_EQ(Prefs::GetInt("dbHighScore"), std::max(score, 25));
        const std::vector<std::string> sounds = Take("sound");
        // The comparison counts as 0 or 1, so the sound must come exactly once at the fourth match
        // and not at the others.
        EXPECT_EQ(std::ranges::count(sounds, "tiles/combo4"), score == 20);
        EXPECT_EQ(std::ranges::count(sounds, "tiles/combo5"), score > 20);
        Wait(4.7f);
    }
    // This makes 5.1 s since the last match, so the next one brings the plain 2 points again.
    Wait(0.4f);
    Match({1, 13}, {1, 14});
    EXPECT_EQ(TextOf("ScoreText"), "SCORE: 42");
    EXPECT_EQ(TextOf("TextNew"), "+1");
}

TEST_F(TilesTest, AMismatchChoosesTheSecondTileAndCellsThatHaveJustBeenEmptiedDoNothing) {
    Resume(Drawn({"AABCBC"}), {{"dbLevel", 2}});
    // A B and then an A do not match, and the A stays chosen in place of the B.
    Match({1, 3}, {1, 1});
    EXPECT_THAT(Take("sound"), ElementsAre("tiles/choose", "tiles/mismatch"));
    Match({1, 1}, {1, 2});  // the same tile again, and its partner
    EXPECT_EQ(TextOf("ScoreText"), "SCORE: 2");

    Take("sound");
    Match({1, 5}, {1, 6});  // tiles are still to be seen there, but the row has moved on
    EXPECT_THAT(Take("sound"), IsEmpty());
    Settle();
    EXPECT_EQ(Seen(), Drawn({"BCBC"}));
}

TEST_F(TilesTest, UntilAShiftIsSeenATouchChoosesNoTileThatTheShiftHasTakenAway) {
    Resume(Drawn({"AACDEF", "E", "", "CDF"}), {{"dbLevel", 2}});
    Match({1, 1}, {1, 2});
    Take("sound");
    Match({1, 3}, {2, 1});  // a C is still to be seen where an E has come
    // One sound for two touches: the first did nothing and the second chose the E at {2, 1}. Had
    // the first taken the E that came to {1, 3}, the two would have matched.
    EXPECT_THAT(Take("sound"), ElementsAre("tiles/choose"));
    EXPECT_EQ(TextOf("ScoreText"), "SCORE: 2");

    Settle();
    ASSERT_EQ(Seen(), Drawn({"CDEF", "E", "", "CDF"}));
    // The E chosen before the shift was shown is still chosen, and as a second quick match the
    // pair brings 4 points.
    TapCell({1, 3});
    EXPECT_EQ(TextOf("ScoreText"), "SCORE: 6");
}

TEST_F(TilesTest, ATileThatIsShiftedIntoAVanishingOnesCellIsWholeAndCanBeTouched) {
    Resume(Drawn({"AACC", "..BB", "DD"}), {{"dbLevel", 3}});
    // Level 3 moves the column of each matched tile down by one, so the D's go from row 3 to row 4
    // here.
    Match({1, 1}, {1, 2});
    Wait(0.25f);
    Match({2, 3}, {2, 4});  // still vanishing when the first match's shift is shown
    Settle();
    ASSERT_EQ(Seen(), Drawn({"", "..CC", "", "DD"}));
    // The C's came down into the cells of the vanishing B's. Full scale shows that they took over
    // nothing of the vanishing.
    for (const Object* tile : Tiles()) EXPECT_EQ(tile->localScale(), Vec2{1});
    Match({2, 3}, {2, 4});
    Settle();
    EXPECT_EQ(Tiles().size(), 2u);
}

TEST_F(TilesTest, ADeadBoardIsReshuffledInPlaceAfterAMatchAndOnResuming) {
    const Board dead = Drawn({"AB", "BA"});
    const auto expectRevived = [&dead] {
        const Board board = Seen();
        EXPECT_TRUE(AnyJoinablePair(board));
        // A reshuffle may change which kind lies where, but filled cells stay filled and empty
        // ones empty.
        for (const Point cell : innerCells) EXPECT_EQ(board[cell] == 0, dead[cell] == 0);
    };

    Resume(Drawn({"AB.CC", "BA"}));
    Match({1, 4}, {1, 5});
    EXPECT_EQ(TextOf("MessergerText"), "Not availabe Path");
    EXPECT_THAT(Take("sound"), Contains("tiles/dead-board"));
    // The dead board stays in sight for this long, and by 1.6 s it has been replaced. On resuming,
    // further down, there is no such delay.
    Wait(1.3f);
    EXPECT_EQ(Seen(), dead);
    Wait(0.3f);
    expectRevived();

    Resume(dead);
    expectRevived();
}

TEST_F(TilesTest, HintsAndSavesCostAHeartEachAndAtMostOneASecond) {
    Resume(Drawn({"A..A"}), {{"dbHeart", 2}});
    Tap("Help");
    Tap("Help");
    EXPECT_EQ(Prefs::GetInt("dbHeart"), 1);
    EXPECT_EQ(FindObjects([](const Object& object) { return object.name == "Halo"; }).size(), 2u);
    EXPECT_TRUE(Shows("Line"));
    Wait(2.1f);
    EXPECT_FALSE(Shows("Halo") || Shows("Line"));

    Tap("Load");
    Wait(1.1f);
    Tap("Load");
    Tap("Help");
    EXPECT_EQ(TextOf("HeartText"), "0");
    // The count began at 1, so only the first save went through; the second found no heart left.
    EXPECT_EQ(Prefs::GetInt("cc1"), 2);
    EXPECT_FALSE(Shows("Halo"));
}

TEST_F(TilesTest, WithNoHeartTheHintAndTheSaveLookLockedUntilALevelIsWon) {
    const auto locked = [] {
        std::vector<std::string> names;
        for (const char* name : {"Pause", "Help", "Load", "IconNew", "IconSound", "Leaderboard", "Rating"}) {
            Object& icon = *FindNamed(name);
            const bool isLocked = !icon.Get<Button>()->interactable;
            if (isLocked) names.push_back(name);
            // Icons without a cost badge are passed over.
            if (const Ref<Object> badge = icon.Find("Face/Cost")) {
                EXPECT_EQ(badge->Get<Sprite>()->image.name(), isLocked ? "icons/lock" : "icons/heart") << name;
            }
        }
        return names;
    };
    Resume(Drawn({"AABB"}), {{"dbHeart", 1}, {"dbLevel", 3}, {"dbTime", 410}});
    EXPECT_THAT(locked(), IsEmpty());
    Tap("Help");
    EXPECT_THAT(locked(), ElementsAre("Help", "Load"));
    // Waits out the limit of one a second, so that only the lack of a heart can stop the save.
    Wait(1.1f);
    Tap("Load");
    EXPECT_EQ(Prefs::GetInt("cc1"), 1);  // still nothing for it

    Match({1, 1}, {1, 2});
    Match({1, 3}, {1, 4});
    Wait(1);
    ASSERT_EQ(TextOf("HeartText"), "1");
    EXPECT_THAT(locked(), IsEmpty());
    OpenSaved(Drawn({"AA"}), {{"dbHeart", 0}});
    Tap("ButtonPlay");
    EXPECT_THAT(locked(), ElementsAre("Help", "Load"));
}

TEST_F(TilesTest, TheLastLevelEndsInTheTallyAndTheWinMessage) {
    Resume(Drawn({"AA"}), {{"dbLevel", 112}, {"dbTime", 319}, {"dbScore", 1000}});
    Take("score");
    Match({1, 1}, {1, 2});
    Wait(1);
    EXPECT_EQ(TextOf("Title"), "You win!");
    // The saved 1000, 2 for the match and 99 from the tally.
    EXPECT_EQ(TextOf("M1"), "Your score : 1101");
    EXPECT_THAT(Take("score"), ElementsAre(HasSubstr("1101")));

    TapAt({0, -76});  // where the play button comes up
    EXPECT_EQ(TextOf("ButtonPlay"), "Continue");
    EXPECT_EQ(TextOf("Caption"), "High Score : 1101");
}

TEST_F(TilesTest, EachLevelStartPostsTheHighScoreAsItStands) {
    Resume(Drawn({"AA"}), {{"dbLevel", 5}, {"dbTime", 410}, {"dbScore", 60}, {"dbHighScore", 70}});
    Take("score");
    Match({1, 1}, {1, 2});  // 2 points, and the tally 9 more
    Wait(1);
    ASSERT_EQ(TextOf("LevelText"), "LEVEL:6");
    const auto posted = testing::EndsWith("|71");
    EXPECT_THAT(Take("score"), ElementsAre(posted, posted));  // the level won, and the next one begun

    Tap("IconNew");
    Wait(0.3f);
    Tap("Yes");
    ASSERT_EQ(TextOf("LevelText"), "LEVEL:1");
    // The new game's score is 0, yet the post still carries the high score of 71.
    EXPECT_THAT(Take("score"), ElementsAre(posted));
}

TEST_F(TilesTest, TimeRunsOutButNotWhilePausedAndTheMenuOffersTheSavedGameAgain) {
    // A level lasts 420 s, so three are left. The 2.5 s of play after the pause are still in time,
    // and half a second more is not.
    Resume(Drawn({"AABB"}), {{"dbTime", 417}, {"dbScore", 50}, {"dbHighScore", 70}});
    Match({1, 1}, {1, 2});
    Tap("Pause");
    // Touches during the pause must not count, or the final score would be more than 52.
    Match({1, 3}, {1, 4});
    Wait(10);
    Tap("ButtonPlay");
    Wait(2.5f);
    EXPECT_FALSE(Shows("BGBigMesserger"));
    Wait(0.5f);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Time over!", "Your Score : 52", "High Score : 70"}));

    Tap("Help");
    Tap("ButtonPlay");
    // Play returns to the saved game, with the A's back and the score from before the match.
    EXPECT_EQ(Seen(), Drawn({"AABB"}));
    EXPECT_EQ(TextOf("ScoreText"), "SCORE: 50");
    EXPECT_EQ(TextOf("HeartText"), "3");
}

TEST_F(TilesTest, TheRatingPanelStartsLevelTwoOnceHoweverOftenItIsPressed) {
    for (const std::string answer : {"NoRate", "Contact", "Rate", "Close"}) {
        SCOPED_TRACE(answer);
        Resume(Drawn({"AA"}), {{"dbTime", 400}});
        Match({1, 1}, {1, 2});
        Wait(1);
        // Only the first press may count: a second level start would show as a higher level or
        // another heart.
        for (int i = 0; i < 4; ++i) Tap(answer);
        Wait(2);
        EXPECT_EQ(TextOf("LevelText"), "LEVEL:2");
        EXPECT_EQ(TextOf("HeartText"), "4");
        EXPECT_EQ(Take("url").size(), answer == "Contact" || answer == "Rate");
    }
}

TEST_F(TilesTest, TheRatingPanelsStarsAreARatingToLookAtAndNotButtons) {
    Resume(Drawn({"AA"}), {{"dbTime", 400}});
    Match({1, 1}, {1, 2});
    Wait(1);
    ASSERT_TRUE(Shows("RatingPanel"));
    const Object& panel = *FindNamed("RatingPanel");
    const std::vector<Object*> stars =
        FindObjects([&panel](const Object& object) { return object.name == "Star" && object.IsWithin(panel); });
    ASSERT_EQ(stars.size(), 5u);
    std::vector<float> scales;
    for (const Object* star : stars) {
        const Sprite& sprite = *star->Get<Sprite>();
        // A sprite with no size of its own is measured by its image.
        const Vec2 size = sprite.size == Vec2{} ? sprite.image.size() : sprite.size;
        EXPECT_LT(std::max(size.x, size.y), 60) << "as large as a finger's target";
        EXPECT_FALSE(harness::IsClickable(*star));
        scales.push_back(star->localScale().x);
    }
    Wait(0.8f);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(stars[i]->localScale().x, scales[i]) << "a star that breathes asks for a tap";

    TapAt(harness::TouchPoint(*stars[2]));
    // An answer would have led on to level 2, so the panel's presence shows that the star took no
    // press.
    Wait(1);
    EXPECT_TRUE(Shows("RatingPanel"));
}

}  // namespace
}  // namespace tiles
