// The board: 8 x 16 cells of tiles inside a ring of cells that are always empty.
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "engine/core/random.h"

namespace tiles {

inline constexpr int Hang = 8;           // rows
inline constexpr int Cot = 16;           // columns
inline constexpr int CountSameType = 4;  // tiles of each kind
inline constexpr int kindCount = Hang * Cot / CountSameType;

/// A cell. The inner ones count from 1, downward and to the right.
struct Point {
    int x = 0;  // row
    int y = 0;  // column

    bool operator==(const Point&) const = default;
};

/// Row by row.
inline constexpr auto innerCells = [] {
    std::array<Point, Hang * Cot> cells;
    for (int i = 0; i < Hang * Cot; ++i) cells[i] = {i / Cot + 1, i % Cot + 1};
    return cells;
}();

/// A value for every cell, the ring's included.
template <class T>
class Grid {
public:
    T& operator[](Point cell) { return Matrix[cell.x][cell.y]; }
    const T& operator[](Point cell) const { return Matrix[cell.x][cell.y]; }
    bool operator==(const Grid&) const = default;

    // Each turns the inner cells of a row or a column round by one place.
    void MoveLeft(int row) { Cycle({row, 1}, {0, 1}, Cot); }
    void MoveRight(int row) { Cycle({row, Cot}, {0, -1}, Cot); }
    void MoveUp(int column) { Cycle({1, column}, {1, 0}, Hang); }
    void MoveDown(int column) { Cycle({Hang, column}, {-1, 0}, Hang); }

private:
    /// Carries the value of `cell` to the far end of its line.
    void Cycle(Point cell, Point step, int length) {
        for (int i = 1; i < length; ++i) {
            const Point next{cell.x + step.x, cell.y + step.y};
            std::swap((*this)[cell], (*this)[next]);
            cell = next;
        }
    }

    std::array<std::array<T, Cot + 2>, Hang + 2> Matrix{};
};

/// Each cell holds the kind of its tile, from 1 to `kindCount`, or `empty`.
class Board : public Grid<int> {
public:
    static constexpr int empty = 0;

    /// The tiles that are left.
    int CountAllAnimal() const;
    /// The cell of the n-th tile, counted row by row from 1.
    std::optional<Point> FindPoint(int n) const;

    /// Fills the board, kind after kind.
    void SetupFirstLevel();
    /// Shuffles the tiles among the cells that hold one.
    void ChangeRandomMap(engine::Rng& random);

private:
    void Swap(int a, int b);
};

}  // namespace tiles
