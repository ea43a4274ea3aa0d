// The second ad network's two placements: the default one, which serves as an interstitial, and the rewarded video.
#pragma once

#include "engine/platform/ads.h"
#include "services/common.h"

namespace services {

class OrvexAds : public Component {
public:
    static inline Ref<OrvexAds> Instance;

    bool CheckInsterstitialAvailable() const { return VideoNetwork::IsReady(VideoNetwork::Placement::standard); }
    bool CheckVideoAvailable() const { return VideoNetwork::IsReady(VideoNetwork::Placement::rewardedVideo); }
    void ShowInterstitial();
    void ShowVideo();

private:
    void OnCreate() override { Instance = this; }
    void HandleShowResult(VideoNetwork::Result result);
};

}  // namespace services
