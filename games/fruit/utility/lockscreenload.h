// Locks the device's screen and toggles the pause menu, in every frame. No scene carries it.
#pragma once

#include "engine/core/component.h"
#include "engine/platform/device.h"
#include "games/fruit/round/settings_and_pause_menu.h"

namespace fruit {

class lockscreenload : public engine::Component {
    void OnFrame() override {
        engine::LockScreen();
        SettingsAndPauseMenu::instance->CallPauseAndMenu();
    }
};

}  // namespace fruit
