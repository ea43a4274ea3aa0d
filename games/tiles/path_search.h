// Finds the ways between equal tiles: at most three straight segments, over empty cells only.
#pragma once

#include <vector>

#include "games/tiles/board.h"

namespace tiles {

/// One tile's cell, the corners, and the other tile's cell. Neighbours in the list may be the same cell.
using Path = std::vector<Point>;

/// The way between two different cells, if they hold equal tiles and there is one.
std::optional<Path> checkTwoPoint(const Board& board, Point p1, Point p2);

/// The way between the first pair, row by row, that can be removed.
std::optional<Path> FindRemovablePair(const Board& board);

/// Whether play can go on without a reshuffle.
bool CheckAvailablePath(const Board& board);

}  // namespace tiles
