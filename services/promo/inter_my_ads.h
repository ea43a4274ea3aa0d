// The app's own interstitial, which shows one of the maker's other apps. Like any full-screen ad it covers the app.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "services/promo/promo_list.h"

namespace services {

/// The analytics event of everything that happens to an interstitial, whatever its source.
void LogInterstitial(const std::string& value);

class InterMyAds : public engine::Component {
public:
    static inline engine::Ref<InterMyAds> _current;
    static engine::Ref<InterMyAds> GetInstance();

    engine::Ref<engine::Sprite> _iConGame;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _des;
    engine::Ref<engine::Text> BtClose;  // counts down, then reads "X"

    bool CheckInsterstitialAvailable() const;
    void ShowInterstitial();
    void ClickAds();
    void CloseAds();

private:
    void OnCreate() override;
    void OnFrame() override;

    int _indexAds = 0;  // the next record to show
    ClassMyAds _currentAdsShow;
    float _timeClose = -1;  // seconds until it may be closed
    bool _isOkToClose = false;
};

}  // namespace services
