// Boards for the tile game's tests, and a path search that shares nothing with the game's.
#pragma once

#include <vector>

#include "games/tiles/board.h"

namespace tiles {

/// Rows from the top left: "." is empty, and "A" is kind 1.
inline Board Drawn(const std::vector<std::string>& rows) {
    Board board;
    for (int row = 0; row < std::ssize(rows); ++row) {
        for (int column = 0; column < std::ssize(rows[row]); ++column) {
            if (rows[row][column] != '.') board[{row + 1, column + 1}] = rows[row][column] - 'A' + 1;
        }
    }
    return board;
}

/// Walks every way that has no more than that many straight stretches.
inline bool Reaches(const Board& board, Point from, Point goal, int stretches = 3) {
    for (const Point step : {Point{0, 1}, Point{0, -1}, Point{1, 0}, Point{-1, 0}}) {
        for (Point at{from.x + step.x, from.y + step.y}; at.x >= 0 && at.x <= 9 && at.y >= 0 && at.y <= 17;
             at = {at.x + step.x, at.y + step.y}) {
            if (at == goal) return true;
            if (board[at] != 0) break;
            if (stretches > 1 && Reaches(board, at, goal, stretches - 1)) return true;
        }
    }
    return false;
}

inline bool AreJoinable(const Board& board, Point a, Point b) {
    return a != b && board[a] != 0 && board[a] == board[b] && Reaches(board, a, b);
}

inline std::optional<std::pair<Point, Point>> AnyJoinablePair(const Board& board) {
    for (const Point a : innerCells) {
        for (const Point b : innerCells) {
            if (AreJoinable(board, a, b)) return std::pair(a, b);
        }
    }
    return std::nullopt;
}

}  // namespace tiles
