/*
 * Starts rewarded videos and pays out what they earn. A tap stores the kind of reward in the ad
 * hub and then asks it for a video, while the payouts are static and do nothing once their
 * component is gone. The diamond button looks for a video at intervals, and the coin offer checks
 * for one when it is asked to appear.
 */
#include "games/army/hud/videos.h"

#include <fmt/core.h>

#include "engine/core/math.h"
#include "engine/platform/analytics.h"
#include "engine/render/camera.h"
#include "engine/render/visual.h"
#include "games/army/data/hero_save_game.h"
#include "games/army/hero_game.h"
#include "games/army/hero_sound.h"
#include "games/army/hud/hero_effect_object.h"
#include "games/army/hud/texts.h"
#include "services/ads/ads_all.h"
#include "services/ads/orvex_ads.h"
#include "services/promo/my_ads.h"

namespace army {

using engine::Analytics;
using engine::Camera;
using engine::CanvasGroup;
using engine::Vec2;
using services::AdsAll;
using services::MyAds;
using services::OrvexAds;

namespace {

constexpr float TimeMaxToUpdate = 5;  // seconds between two looks for a video
constexpr float faintAlpha = 100.0f / 255;
constexpr float messageSeconds = 4;

void ShowVideoFor(AdsAll::ArmyReward reward) {
    // The hub holds one value for both offers, so it is set before the video is shown.
    AdsAll::Instance->_typeBonusVideoreWard = reward;
    AdsAll::Instance->ShowVideo();
}

void LogReward(const char* kind) {
    Analytics::LogEvent("Video", kind, std::to_string(HeroGame::instance->_currentLevel));
}

}  // namespace

void AdsVideo::OnStart() {
    Refresh();
    // The call above sets the look at once; this one keeps it up to date afterwards.
    Delay("Refresh", TimeMaxToUpdate, &AdsVideo::Refresh, TimeMaxToUpdate);
}

void AdsVideo::Refresh() {
    const bool isAvailable = AdsAll::Instance->CheckVideoAvailable();
    if (!isAvailable) AdsAll::Instance->RequestVideo();
    // Either source is enough for full alpha. With neither, the button drops to 100/255, about
    // 0.39.
    object().Get<CanvasGroup>()->alpha = isAvailable || OrvexAds::Instance->CheckVideoAvailable() ? 1 : faintAlpha;
}

void AdsVideo::ShowVideo() {
    ShowVideoFor(AdsAll::diamonds);
}

void AdsVideo::BonusVideo() {
    if (!instace) return;
    LogReward("Diamond");
    HeroGame::instance->Diamond.Add(diamonds);
    // Saved after the sum is added, or the save would miss these diamonds.
    HeroSaveGame::current->SaveAll();
    // Under the button, which leaves the text room to rise.
    constexpr float below = 112;  // design pixels
    // The hint wants world units from the middle of the screen, so the middle is subtracted and
    // the 112 pixels are divided by the scale.
    const Vec2 offset =
        Vec2{instace->object().position()} - Camera::ScreenToWorld({}) - Vec2{0, below / Camera::Main()->pixelsPerUnit};
    TextDialog::instance->Announce(fmt::format("Get free {} Diamond!", diamonds), messageSeconds, offset);
    HeroSound::PlaySoundFXDelayTime(Fx::reward);
    instace->Refresh();
}

void AdsVideo::ShowPromo() {
    AdsAll::Instance->_typeBonusVideoreWard = AdsAll::diamonds;
    MyAds::GetInstance()->Show();
}

void VideoGold::LoadVideoAds() {
    AdsAll::Instance->RequestVideo();
}

void VideoGold::CheckAppear() {
    object().SetActive(AdsAll::Instance->CheckVideoAvailable());
    HeroEffectObject::EffectZoom(object());
}

void VideoGold::ShowVideo() {
    ShowVideoFor(AdsAll::coins);
    Hide();
}

void VideoGold::BonusVideo() {
    if (!instace) return;
    LogReward("Gold");
    HeroGame::instance->Coin.Add(coins);
    TextDialog::instance->Announce(fmt::format("Get free {} Gold!", coins), messageSeconds);
    HeroSound::PlaySoundFXDelayTime(Fx::reward);
    instace->Hide();
}

}  // namespace army
