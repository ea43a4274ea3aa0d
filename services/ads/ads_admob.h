// The first ad network's banner, interstitial and rewarded video. It never decides when one is shown.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/platform/ads.h"

namespace services {

class AdsAdmob : public engine::Component {
public:
    static inline engine::Ref<AdsAdmob> Instance;

    void RequestBanner();
    void ShowBaner();
    void HideBaner();
    void DestroyBanner() { bannerView.reset(); }

    void RequestInterstitial();
    bool CheckInsterstitialAvailable() const { return interstitial && interstitial->ready(); }
    void ShowInterstitial();
    /// A loaded interstitial is kept for the next break, whatever a launcher asks.
    void DestroyInterstitial() {}

    void RequestVideo();
    bool CheckVideoAvailable() const { return rewardBasedVideo && rewardBasedVideo->ready(); }
    void ShowVideo();

private:
    void OnCreate() override { Instance = this; }
    void OnStart() override;
    void OnDestroy() override { DestroyBanner(); }
    void HandleRewarded();
    void HandleVideoClosed();
    void LogOn(engine::Event<>& event, const char* line);
    void LogOn(engine::Event<const std::string&>& event, const char* lineStart);

    std::unique_ptr<engine::BannerAd> bannerView;
    std::unique_ptr<engine::InterstitialAd> interstitial;
    engine::Ref<engine::RewardedVideoAd> rewardBasedVideo;
    bool rewardBasedEventHandlersSet = false;
    bool _isReceiveReward = false;  // the video that is showing has paid
};

}  // namespace services
