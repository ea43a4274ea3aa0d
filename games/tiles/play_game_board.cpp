// PlayGame within a level: the clock, choosing and matching tiles, hints and reshuffles.
#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "games/tiles/play_game.h"
#include "games/tiles/sound_kimbaro.h"

namespace tiles {

using engine::Input;
using engine::Random;
using engine::Time;

namespace {

// Seconds after a match.
constexpr float shiftShownAfter = 0.5f;
// The longer of the two waits: a match shows its shifted line after 0.5 s, and a stuck board is
// reshuffled a second later.
constexpr float reshuffleAfter = 1.5f;

/// The same as CheckAvailablePath, but a dead board is heard.
bool CanGoOn(const Board& board) {
    if (CheckAvailablePath(board)) return true;
    SoundKimbaro::Play(Effect::deadBoard);
    return false;
}

void PlayMatchSounds(int multiplier) {
    // Touch passes the multiplier the match was scored with, before Extend changes it. The two top
    // multipliers add a sound of their own to the usual one.
    if (multiplier == Combo::highest - 1) SoundKimbaro::Play(Effect::combo4);
    if (multiplier == Combo::highest) SoundKimbaro::Play(Effect::combo5);
    SoundKimbaro::Play(Effect::match);
}

}  // namespace

void PlayGame::Play() {
    progress_._currentTime += Time::Delta();
    combo_.Advance(Time::Delta());
    hud->ShowCombo(combo_);
    hud->ShowTime(progress_._currentTime);

    // Time is tested before input, so a touch in the frame where the clock runs out is not played.
    if (progress_._currentTime >= MaxTime) {
        SoundKimbaro::Play(Effect::timeOver);
        EndGame({"faces/sad", "Time over!", fmt::format("Your Score : {}", progress_._currentScore),
                 fmt::format("High Score : {}", progress_.HighScore), "Touch Screen to Menu!"});
    } else if (Input::Pressed()) {
        if (const std::optional<Point> cell = BoardView::CellAt(Input::Pointer())) Touch(*cell);
    }
}

void PlayGame::Touch(Point cell) {
    // Just after a match, the tiles of a shifted line are still to be seen in their old cells.
    if (progress_.board[cell] == Board::empty || !view->ShowsItsOwn(cell) || cell == First) return;

    // Without a first tile CheckHit is not reached, so First is not read while empty. After a
    // mismatch the tile just touched becomes the chosen one.
    if (!First || !CheckHit(*First, cell)) {
        SoundKimbaro::Play(First ? Effect::mismatch : Effect::choose);
        return Choose(cell);
    }
    Choose(std::nullopt);
    PlayMatchSounds(combo_.PointBonus);
    combo_.Extend();
    hud->ShowMultiplier(combo_);
    if (progress_.board.CountAllAnimal() == 0) Start(Tally());
}

void PlayGame::Choose(std::optional<Point> cell) {
    if (First) view->GetObjectXY(*First).SetBGBlock(false);
    First = cell;
    if (First) view->GetObjectXY(*First).SetBGBlock(true);
}

// The path is sought while both tiles are still on the board. Then the cells are emptied, the
// score rises by twice the multiplier (6 points at 3), and the level's shift rule is applied. The
// board changes at once, the view only later.
bool PlayGame::CheckHit(Point first, Point second) {
    Board& board = progress_.board;
    const std::optional<Path> path = checkTwoPoint(board, first, second);
    if (!path) return false;

    board[first] = board[second] = Board::empty;
    view->ShowMatch(*path, combo_.PointBonus);
    progress_._currentScore += 2 * combo_.PointBonus;
    RaiseHighScore();
    hud->ShowMatch(progress_._currentScore);

    const ShiftRule& rule = ShiftRuleOf(progress_.Level);
    rule.Apply(board, first, second);
    view->NoteShift(rule, first, second);
    // The board is read when the delay ends, so a further match made in the meantime is shown too.
    Delay("UpdateMap", shiftShownAfter, [this] { view->UpdateMap(progress_.board); });

    if (!CanGoOn(board)) Messerger->ShowMessenger("Not availabe Path");
    // Runs after every match, stuck or not; CreateNewPathAvailable tests the board again and
    // returns if a pair is left.
    Delay("UpdateNewMapAfterEndPath", reshuffleAfter, &PlayGame::UpdateNewMapAfterEndPath);
    return true;
}

void PlayGame::CheckSameID() {
    const std::optional<Path> path = FindRemovablePair(progress_.board);
    if (!path) return SoundKimbaro::Play(Effect::deadBoard);
    // What is still to be shown of the last match would wipe the highlight off again.
    Cancel("UpdateMap");
    view->UpdateMap(progress_.board);
    view->ShowHint(*path);
}

void PlayGame::RaiseHighScore() {
    if (progress_._currentScore <= progress_.HighScore) return;
    progress_.HighScore = progress_._currentScore;
    SaveGame::SaveHighScore(progress_);
}

void PlayGame::CreateNewPathAvailable() {
    if (CanGoOn(progress_.board)) return;
    // The loop calls CheckAvailablePath itself, so that the dead-board sound is heard once and not
    // at every failed shuffle.
    do {
        progress_.board.ChangeRandomMap(Random());
    } while (!CheckAvailablePath(progress_.board));
    // The chosen cell may hold another tile after the shuffle, so the choice is dropped.
    Choose(std::nullopt);
    view->Deal(progress_.board);
}

void PlayGame::TakeUpBoard() {
    Choose(std::nullopt);
    combo_ = {};
    hud->ShowAll(progress_);
    view->Deal(progress_.board);
    // Comes last, because a new or loaded board may have no removable pair and is then shuffled
    // and dealt again.
    CreateNewPathAvailable();
}

}  // namespace tiles
