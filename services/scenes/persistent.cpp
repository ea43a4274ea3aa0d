// The objects that live from the first scene to the end of the run.
#include "engine/core/object.h"
#include "engine/core/run_state.h"
#include "engine/core/world.h"
#include "engine/render/text.h"
#include "engine/render/visual.h"
#include "engine/ui/kit.h"
#include "engine/ui/palette.h"
#include "services/ads/ads_admob.h"
#include "services/ads/ads_all.h"
#include "services/ads/orvex_ads.h"
#include "services/ads/start_app_ads.h"
#include "services/data_game.h"
#include "services/messages/my_tip_view.h"
#include "services/messages/text_appear.h"
#include "services/scenes/scenes.h"
#include "services/social/orvex_analytics_manager.h"

namespace services {

using engine::AddCanvas;
using engine::AddNoticePlate;
using engine::Canvas;
using engine::Object;
using engine::RunState;
using engine::Text;
using engine::WhiteText;
using engine::World;

namespace {

// Among the promotion's canvases this lies between the sheet at 800 and the interstitial at 950:
// messages cover the first and are covered by the second.
constexpr int messageOrder = 900;  // over every canvas of a scene

// The builder that the message pool is given below. The text starts empty, so a message that has
// just been built shows nothing yet.
void BuildFloatingMessage(Object& message) {
    message.name = "TextAppear";
    // This text has no canvas of its own to set its order, so the screen's base order is added
    // here by hand.
    message.Add<Text>("", WhiteText(44, {1100, 0})).order = Canvas::screenOrder + messageOrder;
    message.Add<TextAppear>();
}

void AddTipView(Object& parent) {
    Text& label = AddNoticePlate(AddCanvas(parent, "Tips", messageOrder), "MyTipView");
    // The view sits on the label's parent and not on the label, and keeps a reference to the label
    // to write in.
    label.object().parent()->Add<MyTipView>().lblText = label;
}

}  // namespace

void AddServices(Object& scene, const GameHooks& hooks) {
    // Once AdsAll has its instance, a later call adds nothing, and the hooks passed with it are
    // ignored.
    if (AdsAll::Instance) return;

    Object& services = scene.AddChild("Services");
    services.Add<AdsAll>().hooks = hooks;
    services.Add<AdsAdmob>();
    services.Add<OrvexAds>();
    services.Add<StartAppAds>();
    services.Add<OrvexAnalyticsManager>();
    services.Add<DataGame>();

    services.AddChild("PoolForAds").Add<PoolForAds>().Pool = {BuildFloatingMessage};
    AddTipView(services);
    services.AddChild("MyAdsRoot", BuildPromoRoot);
    // The interstitial hangs from the world's overlay, apart from the other services.
    RunState<World>().overlay().AddChild("InterMyAds", BuildPromoInterstitial);
}

}  // namespace services
