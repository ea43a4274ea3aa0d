/*
 * Answers the home scene's buttons and keeps the two switch icons in step with the switches. The
 * state is held in Switches(), not here, so ShowSwitches has to run after each change and once at
 * the start.
 */
#include "games/fruit/home/homemanager.h"

#include "engine/core/scenes.h"
#include "engine/physics/flight.h"
#include "engine/platform/device.h"
#include "games/fruit/navigation/screen_fader_singleton.h"
#include "games/fruit/round/settings_and_pause_menu.h"
#include "services/shared/back_to_hub.h"
#include "services/social/sharing.h"
#include "services/social/store.h"

namespace fruit {

using engine::Flight;
using engine::KeepScreenAwake;
using engine::Scenes;
using services::hubScene;
using services::OpenStorePage;
using services::ShareIntent;

void homemanager::OnStart() {
    KeepScreenAwake();
    ShowSwitches();
}

void homemanager::ShowSwitches() {
    musicButton->icon->image = Switches().isMusic ? onMusic : offMusic;
    soundButton->icon->image = Switches().isSound ? onSound : offSound;
}

void homemanager::rateUs() {
    Click();
    OpenStorePage();
}

void homemanager::shareApp() {
    Click();
    ShareIntent::shareApp();
}

void homemanager::musicbtn() {
    Click();
    // The music switch isn't flipped here. The icons are redrawn after the call, from whatever the
    // switches then say.
    SettingsAndPauseMenu::instance->MuteAudio();
    ShowSwitches();
}

void homemanager::soundBtn() {
    // The click obeys the old setting: turning sound off is still heard, turning it on is silent.
    Click();
    Switches().isSound = !Switches().isSound;
    ShowSwitches();
}

// Unlike the other games' way back, this one offers no interstitial.
void homemanager::BackMM() {
    // Gravity belongs to Flight and not to this scene's objects, so it is set back before the hub
    // loads.
    Flight::SetGravity(Flight::earthGravity);
    ScreenFaderSingleton::Instance()->Close();
    Scenes::Load(hubScene);
}

}  // namespace fruit
