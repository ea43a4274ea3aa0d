/*
 * Runs leaderboard actions behind a sign-in: at once if the player is signed in, else after a
 * sign-in that succeeds. A failed one is logged and the action dropped.
 */
#include "services/social/google_play.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/platform/leaderboards.h"

namespace services {

using engine::Leaderboards;
using engine::Log;
using engine::RunState;

namespace {

struct SignInState {
    bool untried = true;
};

void WhenSignedIn(const std::function<void()>& action) {
    if (Leaderboards::SignedIn()) return action();
    GooglePlay::_isLoadOnce() = false;
    // The action is captured by copy, because the answer may come after the caller's own function
    // object is gone.
    Leaderboards::SignIn([action](bool succeeded) {
        Log("{}", succeeded ? "You've successfully logged in" : "Login failed for some reason");
        if (succeeded) action();
    });
}

}  // namespace

void GooglePlay::LoginGooglePlay() {
    // An empty action, as the sign-in itself is all that is wanted.
    WhenSignedIn([] {});
}

void GooglePlay::PostScoreID(const std::string& leaderboardId, int score) {
    if (!Leaderboards::SignedIn()) return;
    Leaderboards::ReportScore(leaderboardId, score,
                              [](bool succeeded) { Log("{}", succeeded ? "POST OK 1111" : "POST FAIL"); });
}

void GooglePlay::ShowLeaderboarID(const std::string& leaderboardId) {
    WhenSignedIn([leaderboardId] { Leaderboards::Show(leaderboardId); });
}

void GooglePlay::ShowLeaderboar() {
    WhenSignedIn(Leaderboards::ShowAll);
}

// Gives a reference into the run's state, so callers can write the flag as well as read it.
bool& GooglePlay::_isLoadOnce() {
    return RunState<SignInState>().untried;
}

}  // namespace services
