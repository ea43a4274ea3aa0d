// Locks the device's screen and toggles the pause menu, in every frame. No scene carries it.
#pragma once

#include "engine/platform/device.h"
#include "games/fruit/round/settings_and_pause_menu.h"

namespace fruit {

class lockscreenload : public Component {
    void OnFrame() override {
        LockScreen();
        SettingsAndPauseMenu::instance->CallPauseAndMenu();
    }
};

}  // namespace fruit
