// Shows the board in the world: a tile object for every inner cell, the paths, and the points that a match earns.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/pool.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "games/tiles/block.h"
#include "games/tiles/levels.h"
#include "games/tiles/path_search.h"

namespace tiles {

inline constexpr float StartX = -7.5f, StartY = 4.8f;  // of cell (0, 0)
inline constexpr float BlockW = 0.97f, BlockH = 1.1f;

inline engine::Vec2 GetPositionWorldXY(Point cell) {
    return {StartX + static_cast<float>(cell.y) * BlockW, StartY - static_cast<float>(cell.x) * BlockH};
}

class BoardView : public engine::Component {
public:
    /// The pool's templates.
    enum Pooled { tile, scoreText };

    engine::Ref<engine::ObjectPool> PoolPlayer;
    engine::Template segment;  // of a path: one or more lines, the first of which takes the colour
    engine::Template burst;    // where a tile goes
    engine::Template arrow;    // that points the way a line of tiles is about to turn

    /// Gives every inner cell its object.
    void InitMap();
    void ChangeStyle(const PictureSet& set) { pictures_ = engine::Image::AllOf(set.folder); }
    /// Brings the tiles in line with the board. Those that have been shifted slide to their new cells.
    void UpdateMap(const Board& board);
    /// The same for a board that is new or shuffled: its tiles appear in a wave.
    void Deal(const Board& board);

    /// The cell whose tile is at that screen point.
    static std::optional<Point> CellAt(engine::Vec2 screenPoint);
    Block& GetObjectXY(Point cell) const { return *ObjectAnimal[cell]; }

    void ShowMatch(const Path& path, int multiplier);
    void ShowHint(const Path& path);
    /// The board has been shifted, which the next UpdateMap will show. Till then, arrows say how.
    void NoteShift(const ShiftRule& rule, Point first, Point second);
    /// Whether the tile seen in that cell is the cell's own, and not one that a shift has taken away.
    bool ShowsItsOwn(Point cell) const { return shownAt_[cell] == cell; }

private:
    /// A row or a column that a match turns, and by how many cells, toward higher numbers.
    struct LineShift {
        bool isRow;
        int line;
        int steps;
    };

    void DrawLine(const Path& path, engine::Color color, float seconds);
    void ShowShift(const LineShift& shift);
    void ForgetShifts();

    Grid<engine::Ref<Block>> ObjectAnimal;
    Grid<Point> shownAt_;  // where each cell's tile is still to be seen
    std::vector<engine::Image> pictures_;
};

}  // namespace tiles
