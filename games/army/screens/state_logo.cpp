/*
 * Runs the two timed opening screens. The logo waits out its time and hands over to the loading
 * screen, which fills a bar, may show an interstitial, and then loads and moves on to the main
 * menu.
 */
#include "games/army/screens/state_logo.h"

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "games/army/data/hero_save_game.h"
#include "services/ads/ads_all.h"

namespace army {

using engine::Animate;
using services::AdsAll;
namespace ease = engine::ease;

void StateLogo::InitState() {
    Delay("Finish", MaxTime, [] { MyEvent::OnChangeState(STATE_LOADINGLOGO); });
}

void StateLoadingLogo::InitState() {
    // Requested as the bar starts, so the ad has MaxTime to arrive before Finish shows it. The
    // first play goes without.
    if (!HeroSaveGame::IsFirstPlayGame()) AdsAll::Instance->RequestInterstitial();
    // Linear easing over the same MaxTime keeps the bar in step with the delay that calls Finish.
    Animate(object(), MaxTime, [this](float share) { bar->SetValue(share); }).Eased(ease::Linear);
    Delay("Finish", MaxTime, &StateLoadingLogo::Finish);
}

void StateLoadingLogo::Finish() {
    if (!HeroSaveGame::IsFirstPlayGame()) AdsAll::Instance->ShowInterstitial();
    // Loading comes before the state change, because the main menu passes straight on to the level
    // select, which reads MaxLevel as it opens.
    MyEvent::OnLoad();
    MyEvent::OnChangeState(STATE_MAINMENU);
}

}  // namespace army
