/*
 * Opens the Facebook page and pays a diamond bonus for it once. Like opens the links at once and
 * starts BonusLikePage, which waits a second, stores the grant in Prefs, adds the diamonds, saves
 * and refreshes the label. The stored flag decides both what ShowStatus displays and whether Like
 * pays; granting_ covers the wait before the flag is written.
 */
#include "games/army/screens/hero_fb_share.h"

#include <fmt/core.h>

#include "engine/core/sequence.h"
#include "engine/platform/analytics.h"
#include "engine/platform/links.h"
#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"
#include "games/army/data/hero_save_game.h"
#include "games/army/hero_game.h"
#include "games/army/hero_sound.h"
#include "games/army/hud/texts.h"
#include "services/data_game.h"

namespace army {

using engine::Analytics;
using engine::OpenLink;
using engine::Prefs;
using engine::Seconds;
using engine::Sequence;
using engine::Setting;
using services::DataGame;

namespace {

constexpr const char* dbFBShare = "dbFBShare";

bool IsGranted() {
    return Prefs::GetInt(dbFBShare) != 0;
}

}  // namespace

void HeroFBShare::ShowStatus() {
    label->text = IsGranted() ? "Like FanPage" : fmt::format("Like FanPage + {}", DataGame::FBBonusShare);
    badge->SetActive(!IsGranted());
}

void HeroFBShare::Like() {
    if (IsGranted()) Analytics::LogEvent("Bonus", "Facebook", "bonus NO OK");
    OpenFacebookPage();
    // The exchange sets granting_ and gives its former value, so a second tap during the wait
    // opens the page again but starts no second bonus.
    if (!IsGranted() && !std::exchange(granting_, true)) Start(BonusLikePage());
}

// There is no telling whether the network's app has taken its link, so the web page is opened as well.
void HeroFBShare::OpenFacebookPage() {
    for (const char* prefix : {"likePageAppPrefix", "likePageWebPrefix"})
        OpenLink(Setting(prefix) + Setting("likePageId"));
}

Sequence HeroFBShare::BonusLikePage() {
    co_await Seconds(1);
    Prefs::SetInt(dbFBShare, 1);
    HeroGame::instance->Diamond.Add(DataGame::FBBonusShare);
    // Saved after the diamonds are added, so that the save holds the new amount.
    HeroSaveGame::current->SaveAll();
    TextDialog::instance->Announce(fmt::format("Got free :{} Diamond", DataGame::FBBonusShare), 4);
    HeroSound::PlaySoundFXDelayTime(Fx::reward);
    Analytics::LogEvent("Bonus", "Facebook", "bonusOK");
    // Must follow the writing of the flag: only then does the label drop the bonus and the badge
    // disappear.
    ShowStatus();
}

}  // namespace army
