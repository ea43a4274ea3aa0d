// The two ad networks. One full-screen ad shows at a time, and the app stands still under it.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

class Object;

// The first network: the app loads each ad itself.

/// Whom an ad should suit. An empty request asks for any.
struct AdRequest {
    enum class Gender { unknown, male, female };

    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    Gender gender = Gender::unknown;
    std::optional<std::chrono::year_month_day> birthday;
    std::optional<bool> directedAtChildren;
    std::map<std::string, std::string> extras;
};

/// Loads fail until this has been called.
void StartAdNetwork(const std::string& appId);

class Ad : public Referable {
public:
    Event<> loaded;
    Event<const std::string&> failedToLoad;  // with the network's message
    Event<> opening;
    Event<> closed;
    Event<> leftApplication;  // the player followed the ad's link

    /// Ends a moment later in `loaded` or `failedToLoad`. While a load is under way, another call adds nothing.
    void Load(const std::string& unitId, const AdRequest& request = {});
    /// Loaded, and not used up.
    bool ready() const { return ready_; }

protected:
    explicit Ad(const char* format) : format_(format) {}

    /// Uses the ad up, if it is ready and the screen is free.
    bool BeginShowing();

private:
    virtual void OnLoadEnded() {}
    void EndLoad(const std::string& failure);

    const char* format_;  // its name in the journal
    bool loading_ = false;
    bool ready_ = false;
};

/// A strip at the bottom of the screen. It appears once it has loaded, unless it has been hidden.
class BannerAd : public Ad {
public:
    BannerAd() : Ad("banner") {}
    ~BannerAd() override;

    void Show();
    void Hide();

private:
    void OnLoadEnded() override { Refresh(); }
    void Refresh();

    bool hidden_ = false;
    Ref<Object> card_;
};

class InterstitialAd : public Ad {
public:
    InterstitialAd() : Ad("interstitial") {}

    /// Does nothing unless it is ready and the screen is free.
    void Show();
};

class RewardedVideoAd : public Ad {
public:
    Event<> rewarded;  // before `closed`, if the video was watched to its end

    RewardedVideoAd() : Ad("video") {}
    /// The network's one video.
    static RewardedVideoAd& Shared();

    /// Does nothing unless it is ready and the screen is free.
    void Show();
};

/// The second network, which keeps its placements loaded by itself.
class VideoNetwork {
public:
    enum class Placement { standard, rewardedVideo };  // the standard one serves as an interstitial
    enum class Result { finished, skipped, failed };

    static bool IsReady(Placement placement);
    /// `done` is called in a later frame. It fails if the placement is not ready or the screen is not free.
    static void Show(Placement placement, Handler<Result> done = {});
};

}  // namespace engine
