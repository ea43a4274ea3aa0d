// The battle, as a screen.
#pragma once

#include "games/army/hero_game.h"
#include "games/army/screens/state_select_level.h"

namespace army {

class StatePlayGame : public StateScreen {
public:
    StatePlayGame() : StateScreen(STATE_GAMEPLAY) {}

private:
    // Choose stores the level before it changes to this state, so it is ready here.
    void InitState() override { HeroGame::instance->InitGame(StateSelectLevel::instance->Level); }

    // Frames outside the battle leave the game where it stands.
    void OnFrame() override {
        if (MainGame::InBattle()) HeroGame::instance->UpdateGame();
    }
};

}  // namespace army
