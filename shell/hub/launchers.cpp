/*
 * Holds one table row for each game that can be launched and carries a launch out in two steps.
 * LaunchOf finds the row, Prepare sets up ads, analytics, screen and touch, and Finish settles the
 * banner and loads the scene. Prepare comes first, and a caller may wait between the two. The
 * question screen runs the same steps on an adjusted copy of the row.
 */
#include "shell/hub/launchers.h"

#include <optional>

#include "engine/core/scenes.h"
#include "engine/platform/analytics.h"
#include "engine/platform/input.h"
#include "engine/render/screen.h"
#include "services/ads/ads_admob.h"
#include "services/ads/ads_all.h"
#include "services/promo/my_ads.h"

namespace shell {

using engine::Analytics;
using engine::Input;
using engine::Orientation;
using engine::Scenes;
using engine::Screen;
using services::AdsAdmob;
using services::AdsAll;
using services::MyAds;

namespace {

using enum Launch::Banner;
// In the orientation column of the table, {} leaves the screen as it is.
constexpr Orientation portrait = Orientation::portrait;

// clang-format off
constexpr Launch launches[] = {
    // game                    label               scene                   banner     orientation promo off  one touch  drops ad
    {AdsAll::GameMBR,          "Kimbaro",          "game",                 hidden,    {},         true},
    {AdsAll::GameSnake,        "Snake",            "scene_SnakeBalls",     shown,     portrait,   true},
    {AdsAll::GameUnlbock,      "Unblock",          "Main-Menu",            shown,     portrait,   false},
    {AdsAll::GameShooting2048, "Shotting2048",     "main",                 shown,     portrait,   false,     true},
    {AdsAll::GameShootingBall, "PlayShottingBall", "Play",                 shown,     portrait,   false},
    {AdsAll::GameRiseUp,       "PlayRiseUp",       "RiseGame",             shown,     portrait,   false},
    {AdsAll::GameHero,         "PlayHero",         "HeroGame",             hidden,    {},         true},
    {AdsAll::GameTrap,         "Trap",             "TrapMain",             hidden,    {},         true},
    {AdsAll::GameCandy,        "GameCandy",        "MatchLoadingScene",    untouched, portrait,   true},
    {AdsAll::GameTank,         "PlayTank",         "standard",             hidden,    {},         false},
    {AdsAll::GameFRuit,        "_GameFRuit",       "Scene_0_SplashScreen", hidden,    {},         true,      false,     false},
};
// clang-format on

}  // namespace

void Launch::Prepare(const char* click) const {
    if (dropsInterstitial) AdsAdmob::Instance->DestroyInterstitial();
    AdsAll::Instance->CurrentGame = game;
    Analytics::LogEvent("Game", label, click);
    if (orientation) Screen::SetOrientation(*orientation);
    if (hidesPromo) MyAds::SetRootActive(false);
    // This lasts beyond the launched game; MainController::OnCreate turns multi-touch on again.
    if (singleTouch) Input::SetMultiTouch(false);
}

void Launch::Finish() const {
    // An untouched banner matches neither test, so the one from before the launch stays as it was.
    if (banner == shown) ShowFreshBanner();
    if (banner == hidden) AdsAdmob::Instance->HideBaner();
    Scenes::Load(scene);
}

// Changes a copy, so the hub still finds the table's own values.
Launch Launch::FromQuestionScreen() const {
    Launch launch = *this;
    launch.dropsInterstitial = false;
    // Replaces the table's value: GameSnake, portrait in its row, gets no orientation here, while
    // GameMBR, which has none, gets landscapeLeft.
    launch.orientation = game == AdsAll::GameMBR ? std::optional(Orientation::landscapeLeft) : std::nullopt;
    return launch;
}

// The reference points into the constant table, so it stays valid for the whole run. A game
// without a row throws.
const Launch& LaunchOf(AdsAll::Game game) {
    const auto launch = std::ranges::find(launches, game, &Launch::game);
    if (launch == std::end(launches)) throw std::logic_error("the quiz is not in the launch table");
    return *launch;
}

void ShowFreshBanner() {
    AdsAdmob::Instance->RequestBanner();
    AdsAdmob::Instance->ShowBaner();
}

}  // namespace shell
