// The holder of the remote configuration. This version never fetches it, so every value is the empty one.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace shell {

/// The fields' names are the JSON keys.
struct ApiDataModel {
    int redirectCode = 0;
    int currentVersionCode = 0;
    std::string redirectUrl;
    std::string redirectDesc;
    int useAdmob = 0;

    /// Throws if the text is malformed.
    static ApiDataModel CreateFromJSON(std::string_view text);
};

/// The static operations do nothing while there is no holder. The first holder stays.
class MyAPIController : public engine::Component {
public:
    static inline engine::Ref<MyAPIController> instance;
    static std::string GET_DATA_URL();

    ApiDataModel apiData;
    bool isShowingStartAppBanner = false;
    int playCount = 0;

    static std::string UpgradeUrl() { return instance ? instance->apiData.redirectUrl : ""; }
    static std::string UpgradeDescString() { return instance ? instance->apiData.redirectDesc : ""; }
    static bool IsRedirect();
    static bool ShouldShowFullByCount() { return instance && instance->apiData.useAdmob < 0; }

    // Left from older ad layers: they only keep the holder's own flags.
    static void ShowBanner();
    static void HideBanner();
    static void ShowFullByCount();
    static void ShowFull() {}
    static void InitFull() {}
    static void ShowSplash() {}
    static void GetDataFromServer() {}
    void ShowBannerAds() { isShowingStartAppBanner = apiData.useAdmob < 0; }
    void HideBannerAds() { isShowingStartAppBanner = false; }
    void ShowFullAdsByCount();
    void OnInterstitialClosed() { playCount = 0; }

private:
    void OnCreate() override;
};

}  // namespace shell
