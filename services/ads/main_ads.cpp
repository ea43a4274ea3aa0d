/*
 * Turns presses on named scene objects into ad calls and shows which sources are ready. Each frame
 * looks up the pressed object's name in the actions table, then advances a clock that is printed
 * on the panel. The same clock paces ShowReadiness, which sets the marks from the readiness table.
 */
#include "services/ads/main_ads.h"

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/render/text.h"
#include "engine/ui/picking.h"
#include "services/ads/ads_admob.h"
#include "services/ads/ads_all.h"
#include "services/ads/orvex_ads.h"
#include "services/social/google_play.h"

namespace services {

using engine::FindNamed;
using engine::Input;
using engine::Object;
using engine::ObjectAt;
using engine::Ref;
using engine::Scenes;
using engine::Text;
using engine::Time;

namespace {

// The keys must equal the scene objects' names exactly; a press on anything else does nothing.
// Lambdas here can't capture, as each is stored as a plain function pointer.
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

// The third and fourth networks' marks in this list have no row in readiness, so nothing here
// shows them again.
constexpr MainAds::Mark hiddenAtStart[] = {
    MainAds::admobInterstitial,  MainAds::admobVideo,   MainAds::thirdInterstitial, MainAds::thirdVideo,
    MainAds::fourthInterstitial, MainAds::orvexDefault, MainAds::orvexRewarded,     MainAds::hubShowVideo,
};

// The hub's row is more than a read: AdsAll::CheckVideoAvailable may ask the first network for a
// video.
constexpr std::pair<MainAds::Mark, bool (*)()> readiness[] = {
    {MainAds::admobInterstitial, [] { return AdsAdmob::Instance->CheckInsterstitialAvailable(); }},
    {MainAds::admobVideo, [] { return AdsAdmob::Instance->CheckVideoAvailable(); }},
    {MainAds::orvexDefault, [] { return OrvexAds::Instance->CheckInsterstitialAvailable(); }},
    {MainAds::orvexRewarded, [] { return OrvexAds::Instance->CheckVideoAvailable(); }},
    {MainAds::hubShowVideo, [] { return AdsAll::Instance->CheckVideoAvailable(); }},
};

}  // namespace

void MainAds::OnCreate() {
    // The object named "LD" is also a button in actions; its text serves as the clock.
    _textTime = FindNamed("LD")->GetBelow<Text>();
}

void MainAds::OnStart() {
    for (const Mark mark : hiddenAtStart) marks[mark]->SetActive(false);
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
    // Refreshes come at 3 seconds, then 4, 5 and so on. Each frame moves the mark by one, so after
    // a stall it catches up over several frames: at 6.5 seconds with Maxtime 4, the next three
    // frames each refresh.
    ++Maxtime;
    ShowReadiness();
}

void MainAds::ShowReadiness() {
    for (const auto& [mark, isReady] : readiness) marks[mark]->SetActive(isReady());
}

}  // namespace services
