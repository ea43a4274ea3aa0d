// Starts a scene's music, which is its object's audio source.
#pragma once

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "games/fruit/game_variables.h"
#include "games/fruit/global_value.h"

namespace fruit {

class MusicManager : public engine::Component {
    void OnStart() override {
        object().Get<engine::AudioSource>()->SetVolume(Switches().isSound ? GameVariables::soundVolume : 0);
        PlayOwnSound(object());
    }
};

}  // namespace fruit
