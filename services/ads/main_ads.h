// The developers' panel for trying each ad source by hand. No menu leads to it.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/text.h"

namespace services {

class MainAds : public engine::Component {
public:
    /// What each ready mark stands for. The third and fourth networks are not in this app.
    enum Mark {
        admobInterstitial,
        admobVideo,
        orvexDefault,   // the video network's default placement
        orvexRewarded,  // its placement "rewardedVideo"
        thirdInterstitial,
        thirdVideo,
        fourthInterstitial,
        fourthVideo,
        hubRequestInterstitial,
        hubShowInterstitial,
        hubRequestVideo,
        hubShowVideo,
        markCount,
    };

    /// Eight are hidden at start and shown while their source is ready; nothing changes the other four.
    std::array<engine::Ref<engine::Object>, markCount> marks;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void ShowReadiness();

    engine::Ref<engine::Text> _textTime;
    float _currentime = 0;  // seconds since the panel started
    float Maxtime = 3;      // when the marks are next brought up to date
};

}  // namespace services
