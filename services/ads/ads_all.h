// The ad policy: whether a break gets an interstitial, which source serves it, and which game a video's reward goes to.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "services/game_hooks.h"

namespace services {

class AdsAll : public engine::Component {
public:
    enum Game {
        GameGLV,  // the quiz
        GameMBR,  // tile matching
        GameSnake,
        GameUnlbock,
        GameShooting2048,
        GameShootingBall,
        GameRiseUp,
        GameHero,  // the army
        GameTrap,
        GameCandy,
        GameTank,
        GameFRuit,
    };
    /// What the army game is showing a video for.
    enum ArmyReward { coins, diamonds };

    static constexpr const char* firstInterstitial_keySave = "AdsManager_FirstInterstitial8";
    /// What the player reads when a video is asked for and none is ready.
    static constexpr const char* noVideoYet = "Chưa có video, bạn thử lại sau nhé!";
    static inline engine::Ref<AdsAll> Instance;

    GameHooks hooks;
    Game CurrentGame = GameGLV;
    int _typeBonusVideoreWard = coins;

    // The pacing, in seconds and in breaks.
    float firstDelayBetweenInterstitial = 60;  // before the first that this device ever gets
    float delayBetweenInterstitial = 60;
    int interstitialFrequency = 1;

    /// Offers a break. The pacing decides.
    void ShowInterstitial();
    void ShowInterstitialNoDelay() { ShowInterstitial(); }
    /// Interstitials load on the hub's own timer, whatever a game asks.
    void RequestInterstitial() {}
    void ClearInterstitialCounter() { interstitialBreakCount = 0; }
    void SaveLastInterstitialTime() { lastInterstitialTime = engine::Time::FrameClock(); }
    float GetElapsedTimeSinceLastInterstitial() const;

    void RequestVideo();
    bool CheckVideoAvailable();
    /// Says so when no network has one.
    void ShowVideo();
    // For the networks' wrappers.
    void ReWardVideo();
    void ReWardVideoFail();

    void GoToStore();

private:
    static constexpr float _maxTimeRequestIntern = 40;
    static constexpr float MaxTimeRequestVideo = 7;

    void OnCreate() override;
    void OnFrame() override;
    static bool FirstInterstitial();
    float DelayBetweenInterstitial() const;

    double lastInterstitialTime = 0;  // of the last attempt, or of the run's first break
    int interstitialBreakCount = 0;
    bool _isFirestTimeCheck = true;  // until the run's first break
    // Seconds since the first network was asked for an ad of each kind.
    float _timeRequestIntern = 0;
    float _timeRequestVideo = 0;
};

}  // namespace services
