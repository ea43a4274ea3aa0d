// The level format, against files of an independent serializer; and the stock stages.
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/picture.h"
#include "games/tank/consts.h"
#include "games/tank/editor/nrbf.h"
#include "games/tank/editor/tank_level_manager.h"
#include "tests/games/tank/tank_test.h"

namespace tank {

using engine::DecodePng;
using engine::Int2;
using engine::ReadFile;
using engine::Rng;

namespace {

using nlohmann::json;
using namespace std::string_literals;

std::string Sample(const std::string& name) {
    return ReadFile(std::filesystem::path(SAMPLE_LEVELS) / name).value();
}

// Builds the shape that expected.json uses: members the file lacks stay null, the preview is told
// only by its size in bytes, and blocks are listed column by column, so columns[2][0] is the
// lowest cell of the third column.
json Describe(const FieldData& level) {
    json described{{"name", nullptr}, {"order", nullptr}, {"previewBytes", nullptr}};
    if (level.Name) described["name"] = *level.Name;
    if (level.OrderSpawnEnemies) described["order"] = *level.OrderSpawnEnemies;
    if (level.Preview.Image) described["previewBytes"] = level.Preview.Image->size();
    for (int x = 0; x < level.Blocks.Width; ++x) {
        for (int y = 0; y < level.Blocks.Height; ++y) described["columns"][x][y] = level.Blocks.At(x, y);
    }
    return described;
}

TEST(LevelFile, ReadsTheSamplesAndWritesTheCanonicalOnesBackByteForByte) {
    const json expected = json::parse(Sample("expected.json"));
    for (const auto& [name, contents] : expected.items()) {
        const std::string bytes = Sample(name) + "left over";
        const FieldData level = ReadLevel(bytes).value();
        EXPECT_EQ(Describe(level), contents) << name;
        // Two yes-or-no values are compared: each sample must come back byte for byte, except
        // reordered.lvl, which must read well and yet be written differently.
        EXPECT_EQ(WriteLevel(level) == Sample(name), name != "reordered.lvl") << name;

        // A reader that leaves the preview in the file finds where it lies, and reads the rest alike.
        FieldData left = ReadLevel(bytes, /*leavePreview=*/true).value();
        const std::optional<FieldData::Screenshot::Place> place = std::exchange(left.Preview.ImageLeft, std::nullopt);
        EXPECT_EQ(place ? std::optional(bytes.substr(place->offset, place->length)) : std::nullopt, level.Preview.Image)
            << name;
        left.Preview.Image = level.Preview.Image;
        EXPECT_EQ(WriteLevel(left), WriteLevel(level)) << name;
    }
    // Bytes that parse but hold no level give an empty result, while broken bytes throw
    // FormatError; callers have to handle both.
    EXPECT_FALSE(ReadLevel(Sample("not-a-level.lvl")));

    std::string withoutBlocks = Sample("plain.lvl");
    // Bricks has as many letters as Blocks, so the lengths in the file stay true and the lost
    // member is the only change.
    withoutBlocks.replace(withoutBlocks.find("Blocks"), 6, "Bricks");
    EXPECT_FALSE(ReadLevel(withoutBlocks));
}

TEST(LevelFile, RefusesEveryTruncationAndSurvivesMutations) {
    const std::string plain = Sample("plain.lvl");
    for (std::size_t size = 0; size < plain.size(); ++size) {
        EXPECT_THROW(ReadLevel(plain.substr(0, size)), nrbf::FormatError) << size;
    }

    const std::array samples{plain, Sample("reordered.lvl"), Sample("null-members.lvl")};
    Rng random(1);
    for (int trial = 0; trial < 30'000; ++trial) {
        std::string bytes = random.Pick(samples);
        for (int edits = random.Int(1, 4); edits > 0; --edits) {
            const int place = random.Int(0, static_cast<int>(bytes.size()));
            const char byte = static_cast<char>(random.Int(0, random.Chance(0.5f) ? 20 : 256));  // low ones are codes
            // The two chances count as 0 or 1: characters taken out and characters put in. So an
            // edit mostly overwrites (0.8 * 0.9 = 72%), else inserts (18%), removes (8%) or does
            // nothing (2%), and lengths shift as well as values.
            bytes.replace(place, random.Chance(0.8f), random.Chance(0.9f), byte);
        }
        try {
            const std::optional<FieldData> level = ReadLevel(bytes);
            // A mutated file may be refused in either way, but a level that is accepted must keep
            // its blocks through writing and reading; an exception other than FormatError fails
            // the test.
            ASSERT_TRUE(!level || ReadLevel(WriteLevel(*level))->Blocks == level->Blocks);
        } catch (const nrbf::FormatError&) {
        }
    }
}

TEST(LevelFile, BoundsNestingAndSizes) {
    const std::string header = Sample("plain.lvl").substr(0, 17);
    std::string nested = header;
    // The s suffix keeps the zero bytes, at which a plain literal would be cut off when turned
    // into a string.
    for (char id = 1; id < 100; ++id) nested += "\x10"s + id + "\0\0\0\1\0\0\0"s;  // an array that holds the next
    // The reader takes as many enemies as the bytes hold, more than the editor orders.
    const SpawnOrder crowd(2 * longestSpawnOrder, EnemyType::Enemy3);
    EXPECT_EQ(ReadLevel(WriteLevel({.OrderSpawnEnemies = crowd, .Blocks = {13, 13}}))->OrderSpawnEnemies, crowd);
    const std::string nulls = header + "\x10\1\0\0\0\xff\xff\xff\x7f\x0e\xff\xff\xff\x7f\x0b"s;
    for (const std::string& hostile :
         {nested + "\x0a\x0b", nulls, WriteLevel({.Blocks = {400, 400}}), WriteLevel({})}) {
        // WriteLevel() writes the 400 by 400 field without complaint, so it is the reader that
        // must hold the bounds.
        EXPECT_THROW(ReadLevel(hostile), nrbf::FormatError);
    }
    const std::string holdsItself = header + "\x10\1\0\0\0\1\0\0\0\x09\1\0\0\0\x0b"s;
    EXPECT_FALSE(ReadLevel(holdsItself));
}

TEST(LevelFile, TheLargestLevelThatTheEditorWritesIsNoLargerThanItsBound) {
    // Each part of varying length is set to its own limit, so raising one of these limits may call
    // for raising longestLevelFile too.
    FieldData largest{.Blocks = {largestFieldSide, largestFieldSide}};
    largest.Preview = {2704, 2704, std::string(longestPreview, 'p')};
    largest.OrderSpawnEnemies = SpawnOrder(longestSpawnOrder, EnemyType::Enemy4);
    largest.Name = std::string(255, 'n');  // as long as a file's name may be
    EXPECT_LE(WriteLevel(largest).size(), longestLevelFile);
}

/// The places, in half cells, that a tank can drive to if it shoots through brick.
std::set<std::pair<int, int>> Reachable(const BlockGrid& grid, Int2 cell) {
    const auto isFree = [&grid](int x, int y) {
        // A tank covers two half cells each way, so on a field 13 wide the last place is 2 * 13 -
        // 2 = 24, covering halves 24 and 25.
        if (std::min(x, y) < 0 || x > 2 * grid.Width - 2 || y > 2 * grid.Height - 2) return false;
        return std::ranges::none_of(cellQuarters, [&](const Quarter& corner) {
            const int column = x + (corner.x > 0), row = y + (corner.y > 0);
            const BlockInfo& info = InfoOf(grid.At(column / 2, row / 2));
            // The table lists the upper quarters first. Half column 5 and half row 2 lie in cell
            // (2, 1), right and lower, so the index is 1 + 2 * 1 = 3.
            const Quarter& quarter = cellQuarters[column % 2 + 2 * (1 - row % 2)];
            return info.picture == "water" || (info.picture == "metal" && (info.quarters & quarter.bit));
        });
    };
    std::set<std::pair<int, int>> seen;
    for (std::vector<Int2> open{cell * 2}; !open.empty();) {
        const Int2 at = open.back();
        open.pop_back();
        // A place enters seen only if it is free, and a second visit ends here, which is what
        // makes the fill stop.
        if (!isFree(at.x, at.y) || !seen.emplace(at.x, at.y).second) continue;
        for (const Int2 step : {Int2{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) open.push_back(at + step);
    }
    return seen;
}

TEST(StockStages, AreAllDifferentAndLetEveryTankReachTheBase) {
    std::set<std::vector<Block>> layouts;
    for (int number = 1; number <= Consts::LEVEL_CNT; ++number) {
        SCOPED_TRACE(number);
        const FieldData level = StockLevel(number);
        const std::vector<Block>& cells = level.Blocks.cells;
        EXPECT_TRUE(layouts.insert(cells).second);
        EXPECT_EQ(level.OrderSpawnEnemies->size(), 20u);
        EXPECT_EQ(DecodePng(*level.Preview.Image).value().size.x, level.Preview.Width);
        // An ASSERT, since the search below starts from the one Base and would get a cell outside
        // the field if find() came up empty.
        for (const Block kind : {Block::Base, Block::Player1, Block::Player2})
            ASSERT_EQ(std::ranges::count(cells, kind), 1);
        EXPECT_GE(std::ranges::count(cells, Block::EnemyRespawn), 2);

        // Cells are stored column by column: with a side of 13, index 30 is cell (30 / 13, 30 %
        // 13) = (2, 4).
        const auto cellOf = [](auto index) { return Int2{index / standardFieldSide, index % standardFieldSide}; };
        // A drive can be reversed, so one fill from the base answers for all the starting places
        // at once.
        const auto places = Reachable(level.Blocks, cellOf(std::ranges::find(cells, Block::Base) - cells.begin()));
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // Relies on the order of Block's values: whatever lies from Player1 to EnemyRespawn
            // counts as a starting place.
            if (cells[i] < Block::Player1 || cells[i] > Block::EnemyRespawn) continue;
            EXPECT_TRUE(places.contains({2 * cellOf(i).x, 2 * cellOf(i).y})) << InfoOf(cells[i]).name << " " << i;
        }
    }
}

}  // namespace

}  // namespace tank
