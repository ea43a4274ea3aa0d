/*
 * Stands in for ad cards with empty overlay objects, and for the leaderboard and toasts with log
 * lines. A full-screen card sets the world's covered flag until its Cover has counted down.
 */
#include "engine/platform/desktop/cards.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/toast.h"

namespace engine {
namespace {

/// Covers the app for five seconds, unseen.
class Cover : public Component {
public:
    std::function<void()> closed;

private:
    void OnFrame() override {
        if (--framesLeft_ > 0) return;
        // Cleared before `closed` runs, so that the callback already finds the flag down.
        RunState<World>().covered = false;
        object().Destroy();
        closed();
    }

    int framesLeft_ = 5 * Time::framesPerSecond;
};

}  // namespace

Object& ShowBannerCard() {
    return RunState<World>().overlay().AddChild("Banner");
}

void ShowInterstitialCard(std::function<void()> closed) {
    RunState<World>().covered = true;
    RunState<World>().overlay().AddChild("Ad").Add<Cover>().closed = std::move(closed);
}

void ShowVideoCard(std::function<void(bool watched)> closed) {
    // The video always runs to its end here, so the callback is always given true.
    ShowInterstitialCard(std::bind_front(std::move(closed), true));
}

void ShowLeaderboardCard(std::vector<LeaderboardRow> rows) {
    for (const LeaderboardRow& row : rows) Log("{}: {}", row.title, row.best.value_or(0));
}

void ShowToast(std::string text) {
    Log("toast: {}", text);
}

}  // namespace engine
