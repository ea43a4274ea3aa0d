// Launching the games, from the hub and from the question screen: what each needs of the screen and of the ads.
#pragma once

#include <optional>

#include "engine/render/screen.h"
#include "services/ads/ads_all.h"

namespace shell {

struct Launch {
    enum class Banner { untouched, shown, hidden };

    services::AdsAll::Game game;
    const char* label;  // for analytics
    const char* scene;
    Banner banner;
    std::optional<engine::Orientation> orientation;
    bool hidesPromo = false;
    bool singleTouch = false;
    bool dropsInterstitial = true;

    /// Everything up to the banner. `click` is the analytics value.
    void Prepare(const char* click) const;
    /// The banner, and the scene.
    void Finish() const;

    /// As the question screen does it: it drops no interstitial, and never turns the screen upright.
    Launch FromQuestionScreen() const;
};

const Launch& LaunchOf(services::AdsAll::Game game);

void ShowFreshBanner();

}  // namespace shell
