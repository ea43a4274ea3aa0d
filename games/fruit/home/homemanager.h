// The home scene's buttons.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "games/fruit/global_value.h"

namespace fruit {

// Holds the buttons' handlers and the pictures for the two switches. Every handler but BackMM
// begins with Click, which plays this object's own audio source if sound is on. ShowSwitches picks
// the icons from the shared switches.
class homemanager : public engine::Component {
public:
    engine::Ref<engine::Button> musicButton, soundButton;
    engine::Image onMusic, offMusic, onSound, offSound;

    void rateUs();
    void shareApp();
    void musicbtn();
    void soundBtn();
    /// To the hub.
    void BackMM();

    // Nothing is behind these three.
    void aboutus() { Click(); }
    void onShowLeaderBoardClick() { Click(); }
    void onShowAchivmentClick() { Click(); }

private:
    void OnStart() override;
    void Click() { PlayOwnSound(object()); }
    void ShowSwitches();
};

}  // namespace fruit
