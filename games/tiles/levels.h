// What sets the levels apart: each picture set is played once with every rule for shifting the board.
#pragma once

#include "games/tiles/board.h"

namespace tiles {

inline constexpr float MaxTime = 420;  // seconds for a level

struct PictureSet {
    const char* folder;  // the sheet, whose k-th picture shows kind k
    bool seaMenu = false;
};

inline constexpr PictureSet pictureSets[] = {
    {"Animal/animal2"},  {"Animal/classic"}, {"Animal/z"}, {"Animal/t1"},
    {"Animal/z2", true}, {"Animal/e"},       {"Animal/d"}, {"Animal/b"},
};

/// Turns the row or the column of a removed tile round.
struct Shift {
    enum Way { left, right, up, down };

    Way way = left;
    int times = 0;

    bool TurnsRow() const { return way == left || way == right; }
    /// The cells that the tiles move by, toward higher column or row numbers.
    int Steps() const { return way == right || way == down ? times : -times; }

    template <class T>
    void Apply(Grid<T>& grid, Point tile) const {
        for (int i = 0; i < times; ++i) {
            switch (way) {
                case left: grid.MoveLeft(tile.x); break;
                case right: grid.MoveRight(tile.x); break;
                case up: grid.MoveUp(tile.y); break;
                case down: grid.MoveDown(tile.y); break;
            }
        }
    }
};

/// What follows a match: the shift at the tile that was chosen first, and then the one at the second.
struct ShiftRule {
    Shift atFirst;
    Shift atSecond;

    template <class T>
    void Apply(Grid<T>& grid, Point first, Point second) const {
        atFirst.Apply(grid, first);
        atSecond.Apply(grid, second);
    }
};

/// From level 1 on.
inline constexpr ShiftRule shiftRules[] = {
    {},
    {{Shift::left, 1}, {Shift::left, 1}},
    {{Shift::down, 1}, {Shift::down, 1}},
    {{Shift::right, 1}, {Shift::right, 1}},
    {{Shift::up, 1}, {Shift::up, 1}},
    {{Shift::left, 1}, {Shift::right, 1}},
    {{Shift::up, 1}, {Shift::down, 1}},
    {{Shift::left, 1}, {Shift::down, 1}},
    {{Shift::right, 1}, {Shift::up, 1}},
    {{Shift::left, 2}, {Shift::down, 2}},
    {{Shift::up, 2}, {Shift::right, 2}},
    {{Shift::right, 2}, {Shift::up, 2}},
    {{Shift::right, 2}, {Shift::left, 2}},
    {{Shift::up, 2}, {Shift::down, 2}},
};

inline constexpr int levelsPerSet = std::ssize(shiftRules);
inline constexpr int _numberTypeMonster = std::ssize(pictureSets);
inline constexpr int lastLevel = _numberTypeMonster * levelsPerSet;

constexpr const ShiftRule& ShiftRuleOf(int level) {
    return shiftRules[(level - 1) % levelsPerSet];
}

/// Past the last level the set stays the same.
constexpr const PictureSet& PictureSetOf(int level) {
    return pictureSets[(std::min(level, lastLevel) - 1) / levelsPerSet];
}

}  // namespace tiles
