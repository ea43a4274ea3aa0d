// The developers' panel for trying each ad source by hand. No menu leads to it.
#pragma once

#include "services/common.h"

namespace services {

class MainAds : public Component {
public:
    // Each shows while its source is ready.
    Ref<Object> admobInterstitialMark;
    Ref<Object> admobVideoMark;
    Ref<Object> orvexInterstitialMark;
    Ref<Object> orvexVideoMark;
    Ref<Object> anyVideoMark;
    /// Those of networks that the app does not use, which are never ready.
    std::vector<Ref<Object>> unusedMarks;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void ShowReadiness();

    Ref<Text> _textTime;
    float _currentime = 0;  // seconds since the panel started
    float Maxtime = 3;      // when the marks are next brought up to date
};

}  // namespace services
