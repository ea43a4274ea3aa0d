/*
 * Plays two ad networks on a desktop, with cards in place of ads and settings deciding whether one
 * can be had. Ads of the first network are loaded on request: Load answers later through EndLoad,
 * and showing a full-screen ad uses it up. VideoNetwork has no load call, since a clock time kept
 * for each placement tells when its next ad is ready. Showings and their ends go into the journal.
 */
#include "engine/platform/ads.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/desktop/desktop.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/ui/detail/cards.h"

namespace engine {
namespace {

constexpr float loadSeconds = 0.5f;

// The networks' names in the journal.
constexpr const char* firstNetwork = "first";
constexpr const char* secondNetwork = "second";

struct Networks {
    bool firstStarted = false;
    std::array<double, 2> placementReadyAt{loadSeconds, loadSeconds};  // real time
};

// Indexes by the enumerator's number, so a placement must number 0 or 1.
double& ReadyAt(VideoNetwork::Placement placement) {
    return RunState<Networks>().placementReadyAt[static_cast<int>(placement)];
}

/// Why no ad can be had now; empty if one can.
std::string Shortage() {
    if (!IsOnline()) return "Network error";
    return Setting("ads") == "on" ? "" : "No fill";
}

bool ScreenIsFree() {
    return !RunState<World>().HasCover();
}

}  // namespace

void StartAdNetwork(const std::string& appId) {
    RunState<Networks>().firstStarted = !appId.empty();
}

// Does nothing while a load is pending. Whether the request is valid is settled now, but a
// shortage is looked for only when the answer falls due, so a connection lost in between still
// makes the load fail.
void Ad::Load(const std::string& unitId, const AdRequest& /*the house ad suits everyone*/) {
    if (std::exchange(loading_, true)) return;
    ready_ = false;
    const bool valid = RunState<Networks>().firstStarted && !unitId.empty();
    desktop::AnswerLater(
        [ad = Ref(*this), valid] {
            if (ad) ad->EndLoad(valid ? Shortage() : "Invalid request");
        },
        loadSeconds);
}

void Ad::EndLoad(const std::string& failure) {
    // Cleared before the events are raised, so that a handler may call Load again at once.
    loading_ = false;
    ready_ = failure.empty();
    Record("ad", {format_, firstNetwork, ready_ ? "loaded" : "unfilled"});
    OnLoadEnded();
    if (ready_) {
        loaded.Raise();
    } else {
        failedToLoad.Raise(failure);
    }
}

// Uses the ad up, so another showing needs another successful Load. If the screen is covered, the
// ad stays ready for a later try.
bool Ad::BeginShowing() {
    if (!ready_ || !ScreenIsFree()) return false;
    ready_ = false;
    Record("ad", {format_, firstNetwork, "shown"});
    return true;
}

BannerAd::~BannerAd() {
    Hide();
}

void BannerAd::Show() {
    hidden_ = false;
    Refresh();
}

void BannerAd::Hide() {
    hidden_ = true;
    Refresh();
}

void BannerAd::Refresh() {
    const bool visible = ready() && !hidden_;
    // When the card already matches, repeated calls neither record nor build anything twice.
    if (visible == static_cast<bool>(card_)) return;
    Record("ad", {"banner", firstNetwork, visible ? "shown" : "hidden"});
    if (visible) {
        card_ = ShowBannerCard();
    } else {
        card_->SetActive(false);
        std::exchange(card_, nullptr)->Destroy();
    }
}

void InterstitialAd::Show() {
    if (!BeginShowing()) return;
    ShowInterstitialCard([ad = Ref(*this)] {
        Record("ad", {"interstitial", firstNetwork, "closed"});
        if (ad) ad->closed.Raise();
    });
    opening.Raise();
}

RewardedVideoAd& RewardedVideoAd::Shared() {
    return RunState<RewardedVideoAd>();
}

void RewardedVideoAd::Show() {
    if (!BeginShowing()) return;
    ShowVideoCard([ad = Ref(*this)](bool watched) {
        Record("ad", {"video", firstNetwork, watched ? "finished" : "skipped"});
        if (ad && watched) ad->rewarded.Raise();
        // Checked again, because a handler of the reward may have let the ad go.
        if (ad) ad->closed.Raise();
    });
    opening.Raise();
}

bool VideoNetwork::IsReady(Placement placement) {
    return Time::Reached(Time::FrameClock(), ReadyAt(placement)) && Shortage().empty();
}

void VideoNetwork::Show(Placement placement, Handler<Result> done) {
    const bool rewarded = placement == Placement::rewardedVideo;
    const char* format = rewarded ? "video" : "interstitial";
    if (!IsReady(placement) || !ScreenIsFree()) {
        Record("ad", {format, secondNetwork, "failed"});
        // Even a refusal is answered in a later frame, so `done` never runs inside Show.
        return desktop::AnswerLater(std::bind_front(done, Result::failed));
    }

    Record("ad", {format, secondNetwork, "shown"});
    ReadyAt(placement) = std::numeric_limits<double>::infinity();  // the next one loads when this one has closed
    const auto end = [=](const char* how, Result result) {
        // An ad closed at clock 25.0 makes its placement ready from 25.5. `done` runs after this
        // is set and finds the placement still loading.
        ReadyAt(placement) = Time::FrameClock() + loadSeconds;
        Record("ad", {format, secondNetwork, how});
        done(result);
    };
    if (rewarded) {
        ShowVideoCard(
            [end](bool watched) { watched ? end("finished", Result::finished) : end("skipped", Result::skipped); });
    } else {
        ShowInterstitialCard([end] { end("closed", Result::finished); });
    }
}

}  // namespace engine
