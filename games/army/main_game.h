// The screen state, under which everything in the game runs, and the events that tell of it.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace army {

enum GameState {
    STATE_LOGO = 0,
    STATE_LOADINGLOGO = 1,
    STATE_MAINMENU = 2,
    STATE_SELECTLEVEL = 3,
    STATE_GAMEPLAY = 6,
    STATE_PAUSEGAME = 7,
    STATE_UPDATE_ITEM = 8,
    STATE_IAP_COIN = 9,
    STATE_WIN_LOSE = 12,
    STATE_RATING = 13,
};

/// The scene's event hub. It comes first in the scene, so that the others can subscribe as they are created.
class MyEvent : public engine::Component {
public:
    static inline engine::Ref<MyEvent> instance;

    engine::Event<GameState> ChangeState;
    engine::Event<GameState> InitState;
    engine::Event<> Load;

    static void OnChangeState(GameState state) { instance->ChangeState.Raise(state); }
    static void OnInitState(GameState state) { instance->InitState.Raise(state); }
    static void OnLoad() { instance->Load.Raise(); }

private:
    void OnCreate() override { instance = this; }
};

class MainGame : public engine::Component {
public:
    static inline engine::Ref<MainGame> instance;

    /// A panel that opens over the battle writes it directly; the other screens go through MyEvent.
    GameState _state = STATE_LOGO;
    std::vector<std::pair<GameState, engine::Ref<engine::Object>>> screens;

    /// The battle stands still in every other state.
    static bool InBattle() { return instance->_state == STATE_GAMEPLAY; }
    /// The battle has been left, and whoever is still on the field goes.
    static bool StateReset() { return instance->_state == STATE_MAINMENU || instance->_state == STATE_SELECTLEVEL; }

private:
    void OnCreate() override;
    void OnStart() override { ChangeState(STATE_LOGO); }
    void ChangeState(GameState state);
};

/// A screen that is entered through MyEvent.
class StateScreen : public engine::Component {
protected:
    explicit StateScreen(GameState state) : _state(state) {}
    void OnCreate() override;

private:
    virtual void InitState() = 0;

    GameState _state;
};

}  // namespace army
