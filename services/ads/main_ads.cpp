#include "services/ads/main_ads.h"

#include "services/ads/ads_admob.h"
#include "services/ads/ads_all.h"
#include "services/ads/orvex_ads.h"
#include "services/social/google_play.h"

namespace services {
namespace {

constexpr std::pair<std::string_view, void (*)()> actions[] = {
    {"RAdmob", [] { AdsAdmob::Instance->RequestInterstitial(); }},
    {"ShowAdmob", [] { AdsAdmob::Instance->ShowInterstitial(); }},
    {"RAdmobVideo", [] { AdsAdmob::Instance->RequestVideo(); }},
    {"ShowAdmobVideo", [] { AdsAdmob::Instance->ShowVideo(); }},
    {"SOrvexAds", [] { OrvexAds::Instance->ShowInterstitial(); }},
    {"ShowOrvexVideo", [] { OrvexAds::Instance->ShowVideo(); }},
    {"LD", GooglePlay::LoginGooglePlay},
    {"LDShow", GooglePlay::ShowLeaderboar},
    {"ReQuestAllAds", [] { AdsAll::Instance->RequestInterstitial(); }},
    {"ShowAllAds", [] { AdsAll::Instance->ShowInterstitial(); }},
    {"ReQuestAllVideo", [] { AdsAll::Instance->RequestVideo(); }},
    {"ShowAllVideo", [] { AdsAll::Instance->ShowVideo(); }},
    {"TestMyads", [] { Scenes::Load("Main"); }},
};

}  // namespace

void MainAds::OnCreate() {
    _textTime = FindNamed("LD")->GetBelow<Text>();
}

void MainAds::OnStart() {
    for (const auto& mark :
         {admobInterstitialMark, admobVideoMark, orvexInterstitialMark, orvexVideoMark, anyVideoMark}) {
        mark->SetActive(false);
    }
    for (const Ref<Object>& mark : unusedMarks) mark->SetActive(false);
}

void MainAds::OnFrame() {
    if (const Ref<Object> selected = Input::Pressed() ? ObjectAt(Input::Pointer()) : nullptr) {
        for (const auto& [name, action] : actions) {
            if (selected->name == name) action();
        }
    }

    _currentime += Time::Delta();
    _textTime->text = std::to_string(static_cast<int>(_currentime));
    if (_currentime < Maxtime) return;
    ++Maxtime;
    ShowReadiness();
}

void MainAds::ShowReadiness() {
    admobInterstitialMark->SetActive(AdsAdmob::Instance->CheckInsterstitialAvailable());
    admobVideoMark->SetActive(AdsAdmob::Instance->CheckVideoAvailable());
    orvexInterstitialMark->SetActive(OrvexAds::Instance->CheckInsterstitialAvailable());
    orvexVideoMark->SetActive(OrvexAds::Instance->CheckVideoAvailable());
    anyVideoMark->SetActive(AdsAll::Instance->CheckVideoAvailable());
}

}  // namespace services
