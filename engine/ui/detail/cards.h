// Private to the engine: what the desktop draws in place of the phone's ads, leaderboards and notices, for its forms of
// those services in platform/desktop/. A full-screen card covers the app, and is gone by the time it calls back.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace engine {

/// The caller hides and destroys it.
Object& ShowBannerCard();

/// Stays until "CloseAd" is pressed.
void ShowInterstitialCard(std::function<void()> closed);

/// Closes by itself after 5 s, watched, or earlier by "CloseAd".
void ShowVideoCard(std::function<void(bool watched)> closed);

struct LeaderboardRow {
    std::string title;
    std::optional<int> best;
};

void ShowLeaderboardCard(const std::vector<LeaderboardRow>& rows);

}  // namespace engine
