/*
 * Writes a game in progress to the preference store and reads it back. SaveMap stores every part
 * and raises a count, and that count alone says whether there is a game to continue. LoadAll takes
 * the high score first, then checks count, board and level before it fills in the rest of the
 * progress.
 */
#include "games/tiles/save_game.h"

#include <fmt/core.h>

#include <bitset>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/prefs.h"

#include "games/tiles/levels.h"

namespace tiles {

using engine::Log;
using engine::Parse;
using engine::Prefs;
using engine::Split;

namespace {

// Renaming a key loses what was stored under the old name.
constexpr const char* _dbMap = "dbMap1";
constexpr const char* _dbCount = "cc1";
constexpr const char* _dbScore = "dbScore";
constexpr const char* _dbHighScore = "dbHighScore";
constexpr const char* _dbLevel = "dbLevel";
constexpr const char* _dbTime = "dbTime";
constexpr const char* _dbHeart = "dbHeart";

void SaveItemInt(int value, const char* key) {
    Prefs::SetInt(key, value);
}

/// Never below 0, however wild the stored value.
int LoadItemInt(const char* key) {
    return Prefs::GetCount(key);
}

}  // namespace

// Cells 3, 0 and 12 give "-3-0-12".
std::string BoardText(const Board& board) {
    std::string text;
    for (const Point cell : innerCells) text += fmt::format("-{}", board[cell]);
    return text;
}

std::optional<Board> ParseBoard(std::string_view text) {
    const std::vector<std::string_view> tokens = Split(text, '-');
    // The leading "-" puts an empty token in front, so there must be one token more than there are
    // cells, and cell i is read from token i + 1.
    if (tokens.size() <= innerCells.size()) return std::nullopt;

    Board board;
    // One bit for each value from 0 to kindCount, flipped at each sight. Three tiles of kind 7
    // leave bit 7 set, and the board is refused because one could never be paired.
    std::bitset<kindCount + 1> unpaired;
    for (std::size_t i = 0; i < innerCells.size(); ++i) {
        const std::optional<int> kind = Parse<int>(tokens[i + 1]);
        if (!kind || *kind > kindCount) return std::nullopt;
        board[innerCells[i]] = *kind;
        unpaired.flip(*kind);
    }
    if (unpaired.any() || board.CountAllAnimal() == 0) return std::nullopt;
    return board;
}

bool SaveGame::IsFirstRun() {
    // Forget stores a count of 0 but keeps the key, so a forgotten game does not make this a first
    // run.
    return !Prefs::Has(_dbCount);
}

SaveGame::Found SaveGame::LoadAll(Progress& progress) {
    progress.HighScore = LoadItemInt(_dbHighScore);
    if (LoadCount() == 0) return Found::nothing;

    const std::optional<Board> board = ParseBoard(Prefs::GetString(_dbMap));
    const int level = Prefs::GetInt(_dbLevel);
    if (!board || level < 1 || level > lastLevel) {
        Log("The saved tile game has a damaged {}, and is not offered", board ? "level" : "board");
        _count = 0;
        return Found::damagedGame;
    }
    progress.board = *board;
    progress.Level = level;
    // At least a second is left, or Play would end the loaded game by its time limit straight
    // away.
    progress._currentTime = std::min(static_cast<float>(LoadItemInt(_dbTime)), MaxTime - 1);
    progress._currentScore = LoadItemInt(_dbScore);
    progress._currentHeart = LoadItemInt(_dbHeart);
    return Found::game;
}

int SaveGame::LoadCount() {
    _count = LoadItemInt(_dbCount);
    return _count;
}

void SaveGame::SaveMap(const Progress& progress) {
    Prefs::SetString(_dbMap, BoardText(progress.board));
    SaveItemInt(progress._currentScore, _dbScore);
    SaveItemInt(progress.Level, _dbLevel);
    // Fractions are dropped: 83.9 seconds come back as 83.
    SaveItemInt(static_cast<int>(progress._currentTime), _dbTime);
    ++_count;
    SaveCount();
    SaveHeart(progress);
    SaveHighScore(progress);
}

void SaveGame::SaveCount() const {
    SaveItemInt(_count, _dbCount);
}

void SaveGame::SaveHeart(const Progress& progress) {
    SaveItemInt(progress._currentHeart, _dbHeart);
}

void SaveGame::SaveHighScore(const Progress& progress) {
    SaveItemInt(progress.HighScore, _dbHighScore);
}

void SaveGame::Forget() {
    // Board, score and level stay in the store, but LoadAll does not read them while the count is
    // 0.
    _count = 0;
    SaveCount();
}

}  // namespace tiles
