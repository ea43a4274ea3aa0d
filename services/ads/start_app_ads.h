// The place of an ad network that the app no longer uses.
#pragma once

#include "services/common.h"

namespace services {

class StartAppAds : public Component {
public:
    static inline Ref<StartAppAds> instance;

    void ShowSplash() {}
    void ShowAd() {}
    void InitVideoAd() {}
    void ShowVideoAd() {}

private:
    void OnCreate() override { instance = this; }
};

}  // namespace services
