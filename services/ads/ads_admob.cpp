/*
 * Runs the first network's three kinds of ad and reports a rewarded video's outcome to AdsAll.
 * Start loads a hidden banner and a video, while an interstitial loads only when
 * RequestInterstitial is called. The two video handlers share _isReceiveReward, through which the
 * close knows whether the showing has paid; the close also loads the next video.
 */
#include "services/ads/ads_admob.h"

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/platform/ads.h"
#include "services/ads/ads_all.h"
#include "services/data_game.h"

namespace services {

using engine::AdRequest;
using engine::BannerAd;
using engine::Event;
using engine::InterstitialAd;
using engine::Log;
using engine::RewardedVideoAd;
using engine::StartAdNetwork;

namespace {

AdRequest TargetedRequest() {
    using namespace std::chrono;
    return {.testDevices = {"SIMULATOR"},
            .keywords = {"game"},
            .gender = AdRequest::Gender::male,
            .birthday = 1985y / January / 1,
            .directedAtChildren = false,
            .extras = {{"color_bg", "9B30FF"}}};
}

}  // namespace

void AdsAdmob::OnStart() {
    StartAdNetwork(DataGame::IDApp);
    RequestBanner();
    // RequestBanner has to come first, since hiding does nothing until bannerView exists.
    HideBaner();
    RequestVideo();
}

void AdsAdmob::RequestBanner() {
    bannerView = std::make_unique<BannerAd>();
    LogOn(bannerView->loaded, "HandleAdLoaded event received.");
    LogOn(bannerView->loaded, "HandleAdOpened event received");
    LogOn(bannerView->failedToLoad, "HandleFailedToReceiveAd event received with message: ");
    LogOn(bannerView->closed, "HandleAdClosed event received");
    LogOn(bannerView->leftApplication, "HandleAdLeftApplication event received");
    bannerView->Load(DataGame::AdmobBannerAndorid);
}

void AdsAdmob::ShowBaner() {
    if (bannerView) bannerView->Show();
}

void AdsAdmob::HideBaner() {
    if (bannerView) bannerView->Hide();
}

void AdsAdmob::RequestInterstitial() {
    // Replaces the previous ad even if it was loaded and unshown, so a caller that wants to keep
    // one checks CheckInsterstitialAvailable first, as AdsAll::OnFrame does.
    interstitial = std::make_unique<InterstitialAd>();
    LogOn(interstitial->loaded, "HandleInterstitialLoaded event received.");
    LogOn(interstitial->failedToLoad, "HandleInterstitialFailedToLoad event received with message: ");
    LogOn(interstitial->opening, "HandleInterstitialOpened event received");
    LogOn(interstitial->closed, "HandleInterstitialClosed event received");
    LogOn(interstitial->leftApplication, "HandleInterstitialLeftApplication event received");
    interstitial->Load(DataGame::AdmobInerstitialAndorid, TargetedRequest());
}

void AdsAdmob::ShowInterstitial() {
    if (CheckInsterstitialAvailable()) interstitial->Show();
}

void AdsAdmob::RequestVideo() {
    rewardBasedVideo = RewardedVideoAd::Shared();
    rewardBasedVideo->Load(DataGame::AdmobReWardD);
    // The video object is shared and outlives each request, so the handlers are added on the first
    // call only. Adding them again would pay one video twice.
    if (std::exchange(rewardBasedEventHandlersSet, true)) return;
    rewardBasedVideo->rewarded.Add(*this, &AdsAdmob::HandleRewarded);
    rewardBasedVideo->closed.Add(*this, &AdsAdmob::HandleVideoClosed);
}

void AdsAdmob::ShowVideo() {
    if (!CheckVideoAvailable()) return;
    // Cleared before each showing, or a reward from the previous video would hide that this one
    // was closed early.
    _isReceiveReward = false;
    rewardBasedVideo->Show();
}

void AdsAdmob::HandleRewarded() {
    _isReceiveReward = true;
    AdsAll::Instance->ReWardVideo();
}

void AdsAdmob::HandleVideoClosed() {
    RequestVideo();
    // Relies on the reward event arriving before the close.
    if (!_isReceiveReward) AdsAll::Instance->ReWardVideoFail();
}

void AdsAdmob::LogOn(Event<>& event, const char* line) {
    // The lambda keeps only the pointer, so the text must outlive the subscription, as string
    // literals do.
    event.Add(*this, [line] { Log("{}", line); });
}

void AdsAdmob::LogOn(Event<const std::string&>& event, const char* lineStart) {
    event.Add(*this, [lineStart](const std::string& message) { Log("{}{}", lineStart, message); });
}

}  // namespace services
