// A level, and the bytes of its file. The asset baker writes the stock levels with this too.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/files.h"

#include "games/tank/kinds.h"

namespace tank {

using SpawnOrder = std::vector<EnemyType>;

inline constexpr int largestFieldSide = 32;  // cells

/// The most enemies that the editor's spawn order takes. A stage of this many lasts for hours, and the first builds
/// read no longer order back. A file may hold a longer one.
inline constexpr std::size_t longestSpawnOrder = 10'000;

/// The longest PNG that a level holds as its preview, in bytes. Earlier builds took the field at the window's size: the
/// busiest field on an 8192 x 4608 window, and the app opens none wider, came to 2.9 MB.
inline constexpr std::size_t longestPreview = 6 << 20;

/// The largest level file, in bytes: the largest field, the longest spawn order that the editor makes, with each enemy
/// a record of 13 bytes, and the longest preview; 4 KB holds the rest. A larger file is damaged, and is known by its
/// size.
inline constexpr std::size_t longestLevelFile =
    largestFieldSide * largestFieldSide * 4 + longestSpawnOrder * 13 + longestPreview + 4096;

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
        /// Where the PNG lies, if the level was read without it. That is not written with the level.
        struct Place {
            std::filesystem::path file;  // set by the reader of the file
            std::size_t offset = 0;      // in bytes, from the start of the file
            std::size_t length = 0;
        };
        std::optional<Place> ImageLeft;
    };

    Screenshot Preview;
    std::optional<SpawnOrder> OrderSpawnEnemies;
    std::optional<std::string> Name;
    BlockGrid Blocks;
};

/// Nothing if the stream is sound but holds no level. Throws an nrbf::FormatError if it is damaged.
/// With `leavePreview`, the preview's PNG is not copied, and `ImageLeft` says where it is.
std::optional<FieldData> ReadLevel(std::string_view bytes, bool leavePreview = false);
/// The same, from a file that is read as far as it needs to be: with `leavePreview`, its preview is not read.
std::optional<FieldData> ReadLevel(engine::FileReader& file, bool leavePreview = false);

std::string WriteLevel(const FieldData& level);

}  // namespace tank
