// Bakes the tank game's stages, from text maps into level files with previews. See docs/content.md.
#include <algorithm>

#include "games/tank/editor/level_file.h"
#include "tools/bake/bakers.h"
#include "tools/bake/process.h"
#include "tools/bake/svg.h"

namespace bake {
namespace {

using namespace tank;

// Turns each stage of a text source, a heading and then its rows of symbols, into one level file
// with a PNG preview inside. BakeStages walks the lines: ReadHeading makes the level with its
// grid, and ReadRow fills that grid a row at a time. Once it is full, DrawPreview has
// PreviewStamps list the pictures to place and renders them from the tank's sheet.
constexpr int side = standardFieldSide;
constexpr double previewScale = 0.75;

Block BlockOf(char symbol) {
    // The position in blockInfos becomes the enum value, so the table must keep the order of
    // Block.
    const auto found = std::ranges::find(blockInfos, symbol, &BlockInfo::symbol);
    if (found == blockInfos.end()) Fail("'{}' is no block", symbol);
    return static_cast<Block>(found - blockInfos.begin());
}

/// `stage NUMBER ENEMIES...`
FieldData ReadHeading(const Words& words) {
    if (words.size() < 2 || words[0] != "stage") Fail("a stage starts with 'stage NUMBER'");
    CheckName(words[1]);
    SpawnOrder order;
    for (size_t i = 2; i < words.size(); ++i) {
        for (const char digit : words[i]) {
            // Digits count from 1 and enemy types from 0, so '1' gives type 0. Spaces between
            // digits don't matter: "12 3" and "123" give the same order.
            if (!IsKnown(order.emplace_back(static_cast<EnemyType>(digit - '1')))) Fail("'{}' is no enemy", digit);
        }
    }
    return {.OrderSpawnEnemies = order, .Name = "Level " + words[1], .Blocks = BlockGrid(side, side)};
}

void ReadRow(const Words& words, int y, BlockGrid& grid) {
    if (words.size() != 1 || words[0].size() != side) Fail("a row has {} cells", side);
    for (int x = 0; x < side; ++x) grid.At(x, y) = BlockOf(words[0][x]);
}

std::vector<Stamp> PreviewStamps(const BlockGrid& grid) {
    std::vector<Stamp> stamps{{"ground"}};
    const auto add = [&stamps](std::string_view picture, double x, double y) {
        // The cell at index side / 2 lands on the centre. Grid rows count upwards and stamps
        // downwards, so y is flipped: one row above that cell gives -cellPixels.
        stamps.push_back({std::string(picture), (x - side / 2) * cellPixels, (side / 2 - y) * cellPixels});
    };
    for (int x = 0; x < side; ++x) {
        for (int y = 0; y < side; ++y) {
            const BlockInfo& info = InfoOf(grid.At(x, y));
            if (info.quarters == 0 && !info.picture.empty()) add(info.picture, x, y);
            for (const Quarter& quarter : cellQuarters) {
                if (info.quarters & quarter.bit) add(info.picture, x + quarter.x, y + quarter.y);
            }
        }
    }
    return stamps;
}

FieldData::Screenshot DrawPreview(const BlockGrid& grid) {
    const Image image = DrawStamps(TANK_SHEET, PreviewStamps(grid), side * cellPixels, previewScale);
    const Scratch scratch;
    image.SavePng(scratch.File("preview.png"));
    return {image.width(), image.height(), ReadFile(scratch.File("preview.png"))};
}

}  // namespace

Paths BakeStages(const Path& source, const Path& stem) {
    const std::vector<Line> lines = ReadLines(source);
    Paths files;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        FieldData level = AtLine(line->number, [&] { return ReadHeading(line->words); });
        // The count includes the heading itself, so side + 1 lines must remain.
        if (lines.end() - line <= side) throw LineError(line->number, fmt::format("a stage has {} rows", side));
        // The first row in the text is the top of the field, which has the highest y.
        for (int y = side - 1; y >= 0; --y) {
            ++line;
            AtLine(line->number, [&] { ReadRow(line->words, y, level.Blocks); });
        }
        level.Preview = DrawPreview(level.Blocks);
        WriteFile(files.emplace_back(stem.parent_path() / (*level.Name + ".lvl")), WriteLevel(level));
    }
    return files;
}

}  // namespace bake
