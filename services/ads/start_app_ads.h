// The place of an ad network that the app no longer uses.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace services {

class StartAppAds : public engine::Component {
public:
    static inline engine::Ref<StartAppAds> instance;

    void ShowSplash() {}
    void ShowAd() {}
    void InitVideoAd() {}
    void ShowVideoAd() {}

private:
    void OnCreate() override { instance = this; }
};

}  // namespace services
