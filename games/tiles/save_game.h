// A game in progress, and how it is kept in the preference store.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/tiles/board.h"

namespace tiles {

struct Progress {
    static constexpr int startingHearts = 10;

    Board board;
    int Level = 1;
    float _currentTime = 0;  // seconds used in this level
    int _currentScore = 0;
    int _currentHeart = startingHearts;
    int HighScore = 0;
};

/// Every inner cell's value, each led by "-".
std::string BoardText(const Board& board);
/// Nothing, unless the text is that of a board that has tiles and can be cleared.
std::optional<Board> ParseBoard(std::string_view text);

class SaveGame {
public:
    enum class Found { nothing, game, damagedGame };

    /// The tutorial has not been seen.
    static bool IsFirstRun();
    /// As of the last load or save.
    bool HasGame() const { return _count != 0; }

    /// Reads the high score into `progress`, and all the rest if there is a sound game to continue.
    Found LoadAll(Progress& progress);

    /// Saves everything.
    void SaveMap(const Progress& progress);
    void SaveCount() const;
    static void SaveHeart(const Progress& progress);
    static void SaveHighScore(const Progress& progress);
    /// From now on there is nothing to continue.
    void Forget();

private:
    int LoadCount();

    int _count = 0;  // saves since the last new game
};

}  // namespace tiles
