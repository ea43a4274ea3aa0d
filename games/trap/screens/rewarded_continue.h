// The hooks through which a watched video earns another try.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/platform/ads.h"
#include "games/trap/screens/ui_manager.h"
#include "games/trap/trap_game_manager.h"

namespace trap {

class MainAdManager : public engine::Component {
public:
    static inline engine::Ref<MainAdManager> Instance;

    static void StartShowingAd() { UIManager::_instance->HideGenericMessage(); }
    static void DelayInReward() {
        UIManager::_instance->ToggleLoadingScreen(false);
        UIManager::_instance->timeUsedContinue = 1;
        TrapGameManager::instance->ResetLevel();
    }

private:
    void OnCreate() override { Instance = this; }
};

/// Asks the video network, and answers each request once. The first one lives for the whole run.
class HeyzapTest : public engine::Component {
public:
    static inline engine::Ref<HeyzapTest> instance;

    bool callBacksReceived = false;  // the last request has been answered

    void ShowRewardedVideo() {
        callBacksReceived = false;
        MainAdManager::StartShowingAd();
        engine::VideoNetwork::Show(engine::VideoNetwork::Placement::rewardedVideo, {*this, &HeyzapTest::Answer});
    }
    /// This hook has no network for interstitials: the game's breaks go through `AdsAll`.
    void ShowInterstitial() {}
    void ShowInterstitialLater() { Delay("ShowInterstitial", 0.8f, &HeyzapTest::ShowInterstitial); }
    static void FinallyShowInterstitial() { engine::Time::SetScale(0); }

    static void DelayInReward() {
        engine::Time::SetScale(1);
        MainAdManager::DelayInReward();
    }
    /// For a request that the network may have dropped.
    void CheckIfAnyCallBacksReceived() {
        if (!callBacksReceived) ShowAdNotAvailable();
    }
    static void ShowAdNotAvailable() {
        UIManager& ui = *UIManager::_instance;
        ui.ShowAGenericMessage(
            "Sorry, Video is not available currently. Please check your network connection or try again later.");
        ui.ToggleLoadingScreen(false);
        ui.ToggleGameOverScreen(true);
    }

private:
    void OnCreate() override {
        if (instance) return object().Destroy();
        instance = this;
        object().Persist();
    }
    void Answer(engine::VideoNetwork::Result result) {
        callBacksReceived = true;
        result == engine::VideoNetwork::Result::finished ? DelayInReward() : ShowAdNotAvailable();
    }
};

}  // namespace trap
