/*
 * Switches screens: a ChangeState event stores the state, shows the screens registered for it,
 * hides the others and then raises InitState for the StateScreen concerned.
 */
#include "games/army/main_game.h"

namespace army {

void MainGame::OnCreate() {
    instance = this;
    MyEvent::instance->ChangeState.Add(*this, &MainGame::ChangeState);
}

void MainGame::ChangeState(GameState state) {
    _state = state;
    for (const auto& [shownIn, screen] : screens) screen->SetActive(shownIn == state);
    MyEvent::OnInitState(state);
}

void StateScreen::OnCreate() {
    MyEvent::instance->InitState.Add(*this, [this](GameState state) {
        if (state == _state) InitState();
    });
}

}  // namespace army
