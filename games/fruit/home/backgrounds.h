// The background that the player has chosen, and the buttons that change it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/prefs.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "games/fruit/global_value.h"
#include "games/fruit/navigation/fruit_scene.h"

namespace fruit {

// Shows one of a list of images as the background and lets two buttons step through them in a
// ring. The chosen number lives in Variables(), so it outlasts the scene, and each step also
// stores it in the preferences. UIDojoSelector sits on the buttons' side and reaches the
// background through its instance.
class SelectDojoBackground : public engine::Component {
public:
    static inline engine::Ref<SelectDojoBackground> instance;

    std::vector<engine::Image> bgToUse;

    void ChangeDojoBGNext() { ChangeBy(1); }
    void ChangeDojoBGPrevious() { ChangeBy(-1); }

private:
    void OnCreate() override {
        instance = this;
        int& chosen = Variables().dojoBGNum;
        // A stored number may not fit this scene's list, and Show indexes without a check.
        if (chosen < 0 || chosen >= count()) chosen = 0;
        Show();
    }

    void ChangeBy(int step) {
        int& chosen = Variables().dojoBGNum;
        // Adding count() keeps the left side from going negative: of 5 images, a step back from 0
        // gives 4 % 5 = 4.
        chosen = (chosen + step + count()) % count();
        engine::Prefs::SetInt(Tags::background, chosen);
        Show();
    }

    void Show() { object().Get<engine::Sprite>()->image = bgToUse[Variables().dojoBGNum]; }
    int count() const { return static_cast<int>(bgToUse.size()); }
};

class UIDojoSelector : public engine::Component {
public:
    void RunChangeNext() { Run(&SelectDojoBackground::ChangeDojoBGNext); }
    void RunChangePrevious() { Run(&SelectDojoBackground::ChangeDojoBGPrevious); }

private:
    void Run(void (SelectDojoBackground::*change)()) {
        PlayOwnSound(object());
        // In the splash scene a press only makes its sound.
        if (!IsIn(FruitScene::splash)) std::invoke(change, *SelectDojoBackground::instance);
    }
};

}  // namespace fruit
