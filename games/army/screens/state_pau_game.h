// The pause panel.
#pragma once

#include "games/army/common.h"

namespace army {

class StatePauGame : public Component {
public:
    struct Switch {
        const char* caption;
        Ref<Button> button;
        std::array<Image, 2> SoundOnOFF;

        void Show(bool on) const;
    };

    static inline Ref<StatePauGame> instance;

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
