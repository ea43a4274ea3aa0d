/*
 * Shows the second network's placements when they are ready and passes a rewarded video's result
 * to AdsAll, which picks the reward.
 */
#include "services/ads/orvex_ads.h"

#include "engine/core/log.h"
#include "engine/platform/ads.h"
#include "services/ads/ads_all.h"

namespace services {

using engine::LogError;
using engine::VideoNetwork;

void OrvexAds::ShowInterstitial() {
    // No result handler is passed, so an interstitial never reaches the reward code.
    if (CheckInsterstitialAvailable()) VideoNetwork::Show(VideoNetwork::Placement::standard);
}

void OrvexAds::ShowVideo() {
    if (!CheckVideoAvailable()) return;
    // The result arrives later, in HandleShowResult, so this component must still exist then.
    VideoNetwork::Show(VideoNetwork::Placement::rewardedVideo, {*this, &OrvexAds::HandleShowResult});
}

void OrvexAds::HandleShowResult(VideoNetwork::Result result) {
    switch (result) {
        case VideoNetwork::Result::finished: return AdsAll::Instance->ReWardVideo();
        case VideoNetwork::Result::skipped: return AdsAll::Instance->ReWardVideoFail();
        case VideoNetwork::Result::failed: return LogError("The ad failed to be shown.");
    }
}

}  // namespace services
