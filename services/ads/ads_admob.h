// The first ad network's banner, interstitial and rewarded video. It never decides when one is shown.
#pragma once

#include "engine/platform/ads.h"
#include "services/common.h"

namespace services {

class AdsAdmob : public Component {
public:
    static inline Ref<AdsAdmob> Instance;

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
    void LogOn(Event<>& event, const char* line);
    void LogOn(Event<const std::string&>& event, const char* lineStart);

    std::unique_ptr<BannerAd> bannerView;
    std::unique_ptr<InterstitialAd> interstitial;
    Ref<RewardedVideoAd> rewardBasedVideo;
    bool rewardBasedEventHandlersSet = false;
    bool _isReceiveReward = false;  // the video that is showing has paid
};

}  // namespace services
