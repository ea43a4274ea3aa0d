// A level, and the bytes of its file. The asset baker writes the stock levels with this too.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/tank/kinds.h"

namespace tank {

using SpawnOrder = std::vector<EnemyType>;

/// The most enemies that a stage sends: as many as the editor's spawn order holds. A file with more is damaged.
inline constexpr std::size_t longestSpawnOrder = 100;

/// A kind for each cell: x is the column from the left, y the row from the bottom.
struct BlockGrid {
    int Width = 0;
    int Height = 0;
    std::vector<Block> cells;  // column by column

    BlockGrid() = default;
    BlockGrid(int width, int height) : Width(width), Height(height), cells(width * height) {}

    Block& At(int x, int y) { return cells[x * Height + y]; }
    Block At(int x, int y) const { return cells[x * Height + y]; }
    bool operator==(const BlockGrid&) const = default;
};

/// What is optional here may be null in a file.
struct FieldData {
    struct Screenshot {
        int Width = 0;  // pixels
        int Height = 0;
        std::optional<std::string> Image;  // a PNG file
    };

    Screenshot Preview;
    std::optional<SpawnOrder> OrderSpawnEnemies;
    std::optional<std::string> Name;
    BlockGrid Blocks;
};

/// Nothing if the stream is sound but holds no level. Throws an nrbf::FormatError if it is damaged.
std::optional<FieldData> ReadLevel(std::string_view bytes);

std::string WriteLevel(const FieldData& level);

}  // namespace tank
