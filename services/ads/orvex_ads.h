// The second ad network's two placements: the default one, which serves as an interstitial, and the rewarded video.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/ads.h"

namespace services {

class OrvexAds : public engine::Component {
public:
    static inline engine::Ref<OrvexAds> Instance;

    bool CheckInsterstitialAvailable() const {
        return engine::VideoNetwork::IsReady(engine::VideoNetwork::Placement::standard);
    }
    bool CheckVideoAvailable() const {
        return engine::VideoNetwork::IsReady(engine::VideoNetwork::Placement::rewardedVideo);
    }
    void ShowInterstitial();
    void ShowVideo();

private:
    void OnCreate() override { Instance = this; }
    void HandleShowResult(engine::VideoNetwork::Result result);
};

}  // namespace services
