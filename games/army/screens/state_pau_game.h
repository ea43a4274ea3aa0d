// The pause panel.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"

namespace army {

// Buttons call the public methods. InitState must run at each opening, since it both enters the
// pause state and refreshes the switches.
class StatePauGame : public engine::Component {
public:
    struct Switch {
        const char* caption;
        engine::Ref<engine::Button> button;
        // The picture for on comes first, then the one for off.
        std::array<engine::Image, 2> SoundOnOFF;

        void Show(bool on) const;
    };

    static inline engine::Ref<StatePauGame> instance;

    StatePauGame() { instance = this; }

    Switch music;
    Switch sfx;

    void InitState();
    void ToggleMusic();
    void ToggleSfx();
    void Close();
    void Rate();
    void ShowLeaders();

private:
    void ShowSwitches() const;
};

}  // namespace army
