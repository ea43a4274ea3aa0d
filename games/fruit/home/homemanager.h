// The home scene's buttons.
#pragma once

#include "games/fruit/global_value.h"

namespace fruit {

class homemanager : public Component {
public:
    Ref<Button> musicButton, soundButton;
    Image onMusic, offMusic, onSound, offSound;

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
