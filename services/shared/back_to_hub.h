// The way from a game back to the hub.
#pragma once

#include "services/ads/ads_all.h"
#include "services/promo/my_ads.h"

namespace services {

inline constexpr const char* hubScene = "MainScene";

inline void BackToHub() {
    AdsAll::Instance->ShowInterstitial();
    Screen::SetOrientation(Orientation::landscapeLeft);
    MyAds::SetRootActive(true);
    Scenes::Load(hubScene);
}

}  // namespace services
