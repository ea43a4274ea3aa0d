/*
 * Shows one record of the MyAds list as a full-screen cover that can be closed after a countdown.
 * ShowInterstitial chooses the record, fills in the texts and activates the object. OnFrame then
 * runs the countdown, and ClickAds or CloseAds logs the outcome and hides the object again.
 */
#include "services/promo/inter_my_ads.h"

#include "engine/core/ref.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/analytics.h"
#include "engine/platform/links.h"
#include "services/promo/my_ads.h"

namespace services {

using engine::Analytics;
using engine::FindComponent;
using engine::OpenLink;
using engine::Ref;
using engine::RunState;
using engine::Time;
using engine::World;

void LogInterstitial(const std::string& value) {
    Analytics::LogEvent("Internstital", "ShowInterstitial", value);
}

Ref<InterMyAds> InterMyAds::GetInstance() {
    if (!_current) _current = FindComponent<InterMyAds>();
    return _current;
}

void InterMyAds::OnCreate() {
    _current = this;
    object().SetActive(false);
}

bool InterMyAds::CheckInsterstitialAvailable() const {
    return MyAds::GetInstance()->_numberAds() > 0;
}

void InterMyAds::ShowInterstitial() {
    if (!CheckInsterstitialAvailable()) return;
    const MyAds& panel = *MyAds::GetInstance();
    // The list may have become shorter since the last time: with _indexAds at 4 and 3 records
    // left, this shows record 1 and makes 2 the next.
    const int shown = _indexAds % panel._numberAds();
    _indexAds = (shown + 1) % panel._numberAds();
    // A copy, so that a list replaced meanwhile does not change what a click opens or logs.
    _currentAdsShow = panel.App(shown);
    _isOkToClose = false;
    _timeClose = 6;

    _iConGame->image = panel.IconOf(shown);
    _name->text = _currentAdsShow.Name;
    _des->text = _currentAdsShow._des;
    BtClose->text = "6";
    object().SetActive(true);
    RunState<World>().CoverWith(object());
}

void InterMyAds::OnFrame() {
    if (_timeClose > 0) {
        _timeClose -= Time::frame;  // real time: the break may come while the game is paused
        // The cast drops the fraction, so 5.9 reads "5" and the last second reads "0".
        BtClose->text = std::to_string(static_cast<int>(_timeClose));
    } else if (!std::exchange(_isOkToClose, true)) {
        // The exchange returns false once per showing, so the label is written a single time.
        BtClose->text = "X";
    }
}

void InterMyAds::ClickAds() {
    OpenLink(_currentAdsShow._link);
    LogInterstitial("ClickAds" + _currentAdsShow.PackName);
    object().SetActive(false);
}

void InterMyAds::CloseAds() {
    if (!_isOkToClose) return;
    LogInterstitial("CloseAds" + _currentAdsShow.PackName);
    object().SetActive(false);
}

}  // namespace services
