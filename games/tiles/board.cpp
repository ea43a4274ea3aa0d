/*
 * Deals, counts and shuffles the tiles by numbering the occupied cells, so a shuffle leaves the
 * empty cells where they are.
 */
#include "games/tiles/board.h"

#include <algorithm>

namespace tiles {

int Board::CountAllAnimal() const {
    return static_cast<int>(std::ranges::count_if(innerCells, [this](Point cell) { return (*this)[cell] != empty; }));
}

std::optional<Point> Board::FindPoint(int n) const {
    for (const Point cell : innerCells) {
        if ((*this)[cell] != empty && --n == 0) return cell;
    }
    return std::nullopt;
}

void Board::SetupFirstLevel() {
    // Indices 0 to 3 get kind 1, and index 127 gets kind 32.
    for (int i = 0; i < std::ssize(innerCells); ++i) (*this)[innerCells[i]] = i / CountSameType + 1;
}

void Board::ChangeRandomMap(engine::Rng& random) {
    for (int n = CountAllAnimal(); n > 2; --n) Swap(random.Int(1, n + 1), n);
}

void Board::Swap(int a, int b) {
    std::swap((*this)[FindPoint(a).value()], (*this)[FindPoint(b).value()]);
}

}  // namespace tiles
