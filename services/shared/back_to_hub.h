// The way from a game back to the hub.
#pragma once

#include "engine/core/scenes.h"
#include "engine/render/screen.h"
#include "services/ads/ads_all.h"
#include "services/promo/my_ads.h"

namespace services {

inline constexpr const char* hubScene = "MainScene";

inline void BackToHub() {
    AdsAll::Instance->ShowInterstitial();
    engine::Screen::SetOrientation(engine::Orientation::landscapeLeft);
    MyAds::SetRootActive(true);
    engine::Scenes::Load(hubScene);
}

}  // namespace services
