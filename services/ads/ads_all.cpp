/*
 * Decides when a break gets an interstitial and takes each ad from the first source that has one,
 * with AdsAdmob asked before OrvexAds. Videos return through ReWardVideo or ReWardVideoFail,
 * called by the networks' wrappers. Those two choose a hook from CurrentGame and
 * _typeBonusVideoreWard, so a game must set both before it calls ShowVideo.
 */
#include "services/ads/ads_all.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/platform/analytics.h"
#include "engine/platform/device.h"
#include "engine/platform/prefs.h"
#include "services/ads/ads_admob.h"
#include "services/ads/orvex_ads.h"
#include "services/messages/my_tip_view.h"
#include "services/promo/inter_my_ads.h"
#include "services/social/store.h"

namespace services {

using engine::Analytics;
using engine::IsOnline;
using engine::Prefs;
using engine::Time;

namespace {

void LogVideo(const char* value) {
    Analytics::LogEvent("Internstital", "Video", value);
}

void ShowFromFirstReadySource() {
    if (AdsAdmob::Instance->CheckInsterstitialAvailable()) {
        LogInterstitial("AdsAdmob");
        AdsAdmob::Instance->ShowInterstitial();
    } else if (OrvexAds::Instance->CheckInsterstitialAvailable()) {
        LogInterstitial("OrvexAds");
        OrvexAds::Instance->ShowInterstitial();
    } else if (InterMyAds::GetInstance()->CheckInsterstitialAvailable()) {
        InterMyAds::GetInstance()->ShowInterstitial();
        LogInterstitial("InterMyAds");
    } else {
        LogInterstitial(IsOnline() ? "Noads_HasWify" : "Noads_NoWify");
    }
}

}  // namespace

void AdsAll::OnCreate() {
    Instance = this;
    object().Persist();
}

void AdsAll::OnFrame() {
    _timeRequestVideo += Time::Delta();
    _timeRequestIntern += Time::Delta();
    if (_timeRequestIntern < _maxTimeRequestIntern) return;
    // Restarts even when an ad is already loaded, so the next check is a full
    // _maxTimeRequestIntern away.
    _timeRequestIntern = 0;
    if (!AdsAdmob::Instance->CheckInsterstitialAvailable()) AdsAdmob::Instance->RequestInterstitial();
}

void AdsAll::ShowInterstitial() {
    // The run's first break only starts the clock, as no time has passed since. With the default
    // 60 seconds, breaks at 10, 50 and 75 seconds give waits of 0, 40 and 65, so the third is the
    // first to go through.
    if (std::exchange(_isFirestTimeCheck, false)) SaveLastInterstitialTime();
    // Breaks that the delay then refuses still count, because the counter is cleared only once
    // both tests pass.
    if (++interstitialBreakCount < interstitialFrequency) return;
    if (GetElapsedTimeSinceLastInterstitial() < DelayBetweenInterstitial()) return;

    // The pacing is spent from here on, whether or not a source has an ad.
    LogInterstitial("CallShow");
    Prefs::SetInt(firstInterstitial_keySave, 0);
    SaveLastInterstitialTime();
    ClearInterstitialCounter();
    ShowFromFirstReadySource();
}

float AdsAll::GetElapsedTimeSinceLastInterstitial() const {
    // Subtracts as doubles and narrows only the difference, which keeps short waits exact late in
    // a long run.
    return static_cast<float>(Time::FrameClock() - lastInterstitialTime);
}

bool AdsAll::FirstInterstitial() {
    // A missing key reads as 1, so a device counts as unserved until ShowInterstitial stores 0.
    return Prefs::GetInt(firstInterstitial_keySave, 1) == 1;
}

float AdsAll::DelayBetweenInterstitial() const {
    return FirstInterstitial() ? firstDelayBetweenInterstitial : delayBetweenInterstitial;
}

void AdsAll::RequestVideo() {
    if (AdsAdmob::Instance->CheckVideoAvailable()) return;
    _timeRequestIntern = 0;
    AdsAdmob::Instance->RequestVideo();
}

// This query can also start a load. While only OrvexAds has a video, it asks the first network
// again, at most once per MaxTimeRequestVideo seconds, so it can be polled freely. The answer
// stays true either way.
bool AdsAll::CheckVideoAvailable() {
    if (AdsAdmob::Instance->CheckVideoAvailable()) return true;
    if (!OrvexAds::Instance->CheckVideoAvailable()) return false;
    if (_timeRequestVideo >= MaxTimeRequestVideo) {
        _timeRequestVideo = 0;
        RequestVideo();
    }
    return true;
}

void AdsAll::ShowVideo() {
    LogVideo("Call Video");
    if (AdsAdmob::Instance->CheckVideoAvailable()) {
        AdsAdmob::Instance->ShowVideo();
        LogVideo("AdsAdmob");
    } else if (OrvexAds::Instance->CheckVideoAvailable()) {
        OrvexAds::Instance->ShowVideo();
        LogVideo("Orvex");
    } else {
        MyTipView::ShowTips(noVideoYet);
    }
}

void AdsAll::ReWardVideo() {
    if (CurrentGame == GameGLV) {
        hooks.grantQuizTurn();
    } else if (CurrentGame == GameHero && _typeBonusVideoreWard == diamonds) {
        hooks.grantArmyDiamonds();
    } else if (CurrentGame == GameHero && _typeBonusVideoreWard == coins) {
        hooks.grantArmyCoins();
        // ReWardVideoFail makes the same call for coins, so the army's speed comes back whether or
        // not the video paid.
        hooks.restoreArmySpeed();
    }
}

void AdsAll::ReWardVideoFail() {
    if (CurrentGame != GameHero) return;
    if (_typeBonusVideoreWard == coins) {
        hooks.restoreArmySpeed();
    } else {
        Time::SetScale(1);
    }
}

void AdsAll::GoToStore() {
    Analytics::LogEvent("Rating", "InApp", fmt::format("LoiHay:{}", hooks.quoteIndex()));
    OpenStorePage();
}

}  // namespace services
