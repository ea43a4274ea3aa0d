#include "games/tiles/path_search.h"

namespace tiles {
namespace {

/// The search between two tiles, which never block their own path. P is the one further left.
struct Search {
    const Board& board;
    Point p;
    Point q;

    bool IsPassable(Point cell) const { return board[cell] == Board::empty || cell == p || cell == q; }

    // Whether the run between two columns of a row, or two rows of a column, both ends included, is passable.
    bool checkLineX(int a, int b, int row) const {
        for (int column = std::min(a, b); column <= std::max(a, b); ++column) {
            if (!IsPassable({row, column})) return false;
        }
        return true;
    }
    bool checkLineY(int a, int b, int column) const {
        for (int row = std::min(a, b); row <= std::max(a, b); ++row) {
            if (!IsPassable({row, column})) return false;
        }
        return true;
    }

    /// The same for two cells that share a row or a column.
    bool checkLine(Point from, Point to) const {
        return from.x == to.x ? checkLineX(from.y, to.y, from.x) : checkLineY(from.x, to.x, from.y);
    }

    /// Moves the middle segment away from P along one axis: up to `last`, and then the other way down to 0.
    std::optional<Path> checkRect(int Point::*axis, int last) const {
        for (const auto& [start, step] : {std::pair(p.*axis, 1), std::pair(p.*axis - 1, -1)}) {
            for (int middle = start; middle >= 0 && middle <= last; middle += step) {
                Point nearCorner = p, farCorner = q;
                nearCorner.*axis = farCorner.*axis = middle;
                if (!checkLine(p, nearCorner)) break;
                if (checkLine(nearCorner, farCorner) && checkLine(farCorner, q))
                    return Path{p, nearCorner, farCorner, q};
            }
        }
        return std::nullopt;
    }

    /// With an upright middle segment.
    std::optional<Path> checkRectY() const { return checkRect(&Point::y, Cot + 1); }
    /// With a level one.
    std::optional<Path> checkRectX() const { return checkRect(&Point::x, Hang + 1); }
};

/// The way to the first partner of that tile, in its own row or below.
std::optional<Path> FindSameID(const Board& board, Point tile) {
    for (const Point candidate : innerCells) {
        if (candidate.x < tile.x || board[candidate] != board[tile]) continue;
        if (auto path = checkTwoPoint(board, tile, candidate)) return path;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Path> checkTwoPoint(const Board& board, Point p1, Point p2) {
    if (p1 == p2 || board[p1] == Board::empty || board[p1] != board[p2]) return std::nullopt;

    const Search search = p1.y <= p2.y ? Search{board, p1, p2} : Search{board, p2, p1};
    if ((p1.x == p2.x || p1.y == p2.y) && search.checkLine(p1, p2)) return Path{p1, p2};
    if (auto path = search.checkRectY()) return path;
    return search.checkRectX();
}

std::optional<Path> FindRemovablePair(const Board& board) {
    for (const Point cell : innerCells) {
        if (board[cell] == Board::empty) continue;
        if (auto path = FindSameID(board, cell)) return path;
    }
    return std::nullopt;
}

bool CheckAvailablePath(const Board& board) {
    return board.CountAllAnimal() <= 2 || FindRemovablePair(board);
}

}  // namespace tiles
