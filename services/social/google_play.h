// Signing in to the game services, and their leaderboards. Results go to the log only.
#pragma once

#include <string>

namespace services {

class GooglePlay {
public:
    static void LoginGooglePlay();
    /// A score that is posted while signed out is dropped.
    static void PostScoreID(const std::string& leaderboardId, int score);

    // These sign in first, if need be.
    static void ShowLeaderboarID(const std::string& leaderboardId);
    static void ShowLeaderboar();

    /// True until a sign-in has been started in this run.
    static bool& _isLoadOnce();
};

}  // namespace services
