/*
 * Keeps leaderboards on this machine: the best score of a board lies in Prefs, and whether the
 * player is signed in lies in the run's Account. SignIn sets that flag, and both ReportScore and
 * ShowBoards do nothing with scores while it is unset. Callbacks go through desktop::AnswerLater
 * instead of being called on the spot.
 */
#include "engine/platform/leaderboards.h"

#include "engine/core/run_state.h"
#include "engine/core/world.h"
#include "engine/platform/desktop/desktop.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"
#include "engine/ui/detail/cards.h"

namespace engine {
namespace {

struct Account {
    bool signedIn = false;
};

std::string BestKey(const std::string& boardId) {
    return "leaderboard:" + boardId;
}

// Asks Has first, so that a board with no score yet gives nothing instead of a number that could
// pass for a score.
std::optional<int> Best(const std::string& boardId) {
    return Prefs::Has(BestKey(boardId)) ? std::optional(Prefs::GetInt(BestKey(boardId))) : std::nullopt;
}

/// Each name in the setting "leaderboards" has two settings of its own: the board's id and its title.
void ShowBoards(const std::optional<std::string>& onlyId) {
    if (!Leaderboards::SignedIn() || RunState<World>().HasCover()) return;
    std::vector<LeaderboardRow> rows;
    for (const std::string& name : SettingList("leaderboards")) {
        const std::string id = Setting("LeaderboardID" + name);
        if (!onlyId || id == onlyId) rows.push_back({Setting("LeaderboardTitle" + name), Best(id)});
    }
    if (onlyId && rows.empty()) return LogError("no leaderboard has the id \"{}\"", *onlyId);
    ShowLeaderboardCard(rows);
}

}  // namespace

bool Leaderboards::SignedIn() {
    return RunState<Account>().signedIn;
}

void Leaderboards::SignIn(Callback done) {
    desktop::AnswerLater([done = std::move(done)] {
        // Being offline leaves the flag as it was, so a player already signed in still gets true.
        if (IsOnline()) RunState<Account>().signedIn = true;
        if (done) done(SignedIn());
    });
}

void Leaderboards::ReportScore(const std::string& boardId, int score, Callback done) {
    if (SignedIn()) {
        Record("score", {boardId, score});
        // An empty optional is less than any int, so a first score is stored even if it is 0 or
        // negative. After 50, another 50 changes nothing and 51 replaces it.
        if (score > Best(boardId)) Prefs::SetInt(BestKey(boardId), score);
    }
    // SignedIn() is read now, not when the answer comes.
    if (done) desktop::AnswerLater(std::bind_front(std::move(done), SignedIn()));
}

void Leaderboards::Show(const std::string& boardId) {
    ShowBoards(boardId);
}

void Leaderboards::ShowAll() {
    ShowBoards(std::nullopt);
}

}  // namespace engine
