// The tile game's rules that need no scene.
#include "engine/core/random.h"
#include "games/tiles/path_search.h"
#include "games/tiles/save_game.h"
#include "tests/games/tiles/boards.h"
#include "tests/support/run_test.h"

namespace tiles {

using engine::Rng;

namespace {

Board RandomBoard(Rng& random) {
    // The density is drawn once for each board, so the boards range from nearly empty to full.
    const float density = random.Float(0.05f, 1);
    const int kinds = random.Int(4, 400);  // so many that some boards are dead
    Board board;
    for (const Point cell : innerCells) board[cell] = random.Chance(density) ? random.Int(1, kinds) : 0;
    return board;
}

/// It has at most three segments, each of them straight and over no other tile.
bool IsClear(Board board, const Path& path) {
    // The board is a copy, so the ends can be emptied here: the walk begins on a tile that would
    // otherwise count as an obstacle.
    board[path.front()] = board[path.back()] = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const Point to = path[i];
        if (path[i - 1].x != to.x && path[i - 1].y != to.y) return false;
        // The walk leaves out `to`, which is checked as the start of the next segment. Two equal
        // points in a row make a segment of no length, which passes.
        for (Point at = path[i - 1]; at != to; at = {at.x + glm::sign(to.x - at.x), at.y + glm::sign(to.y - at.y)}) {
            if (board[at] != 0) return false;
        }
    }
    return path.size() <= 4;
}

// Checks both searches against slower counterparts: FindRemovablePair against AnyJoinablePair, and
// checkTwoPoint against AreJoinable.
TEST(TilePaths, TheSearchAgreesWithBruteForce) {
    Rng random(1);
    int joined = 0, dead = 0;
    for (int round = 0; round < 3000; ++round) {
        Board board = RandomBoard(random);
        const bool isAlive = AnyJoinablePair(board).has_value();
        ASSERT_EQ(FindRemovablePair(board).has_value(), isAlive) << BoardText(board);
        dead += !isAlive;

        for (int trial = 0; trial < 10; ++trial) {
            const Point a = random.Pick(innerCells), b = random.Pick(innerCells);
            // Random cells seldom hold the same kind, so every other trial plants a pair. Planted
            // tiles stay for the later trials of the round.
            if (trial % 2) board[a] = board[b] = 1;
            const std::optional<Path> path = checkTwoPoint(board, a, b);
            ASSERT_EQ(path.has_value(), AreJoinable(board, a, b)) << BoardText(board);
            if (!path) continue;
            ++joined;
            ASSERT_TRUE(IsClear(board, *path));
            // The path may run from either end.
            ASSERT_THAT((Path{path->front(), path->back()}), testing::UnorderedElementsAre(a, b));
        }
    }
    // Without enough joined pairs and dead boards the agreement above would prove little.
    EXPECT_GT(joined, 1000);
    EXPECT_GT(dead, 100);
}

TEST(TilePaths, OfSeveralWaysTheUprightMiddleSegmentAndThenTheLowerOneIsTaken) {
    // Both corners are free here, and the path starts at {1, 1} although that point is given
    // second.
    EXPECT_EQ(checkTwoPoint(Drawn({"A.", ".A"}), {2, 2}, {1, 1}), (Path{{1, 1}, {1, 1}, {2, 1}, {2, 2}}));
    EXPECT_EQ(checkTwoPoint(Drawn({"ABA"}), {1, 1}, {1, 3}), (Path{{1, 1}, {2, 1}, {2, 3}, {1, 3}}));
    // With row 2 filled, the way leads through row 0, the margin outside the tiles.
    EXPECT_EQ(checkTwoPoint(Drawn({"ABA", "CCC"}), {1, 1}, {1, 3}), (Path{{1, 1}, {0, 1}, {0, 3}, {1, 3}}));
}

TEST(TileSaves, OnlyTheTextOfAClearableBoardIsRead) {
    std::string rest;
    // Each cell is written as a dash and its kind, with A as 1, and a whole board needs all the
    // cells.
    for (std::size_t cell = 2; cell < innerCells.size(); ++cell) rest += "-0";  // after the first two
    EXPECT_EQ(BoardText(Drawn({"EG"})), "-5-7" + rest);
    EXPECT_EQ(ParseBoard("-5-5" + rest), Drawn({"EE"}));
    EXPECT_TRUE(ParseBoard("-32-32" + rest));

    // In turn: a cell too few, stray letters twice, a doubled dash, a kind above 32, two kinds
    // without partners, one tile alone, an empty board and a number too large for an int.
    for (const char* start : {"-5", "-5-x", "-5-5x", "--5--5", "-33-33", "-5-7", "-5-0", "-0-0", "-99999999999-5"}) {
        EXPECT_FALSE(ParseBoard(start + rest)) << start;
    }
    EXPECT_FALSE(ParseBoard(""));
}

}  // namespace
}  // namespace tiles
