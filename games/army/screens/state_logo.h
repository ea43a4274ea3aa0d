// The screens that lead up to the level select by themselves.
#pragma once

#include "engine/core/ref.h"
#include "engine/ui/slider.h"
#include "games/army/main_game.h"

namespace army {

class StateLogo : public StateScreen {
public:
    StateLogo() : StateScreen(STATE_LOGO) {}

    float MaxTime = 1.5f;

private:
    void InitState() override;
};

/// The saved game is loaded when it ends.
class StateLoadingLogo : public StateScreen {
public:
    StateLoadingLogo() : StateScreen(STATE_LOADINGLOGO) {}

    float MaxTime = 5;
    engine::Ref<engine::Slider> bar;

private:
    void InitState() override;
    void Finish();
};

class StateMainMenu : public StateScreen {
public:
    StateMainMenu() : StateScreen(STATE_MAINMENU) {}

private:
    void InitState() override { MyEvent::OnChangeState(STATE_SELECTLEVEL); }
};

}  // namespace army
