// The two keepers of the blade's trail: in a round, and at home.
#pragma once

#include "games/fruit/common.h"
#include "games/fruit/round/settings_and_pause_menu.h"

namespace fruit {

/// Keeps a trail that is shown again from drawing a streak from where it was hidden.
class TrailRendererHelper : public Component {
    void OnCreate() override {
        mTrail = object().Get<Trail>();
        if (!mTrail) return Log("the trail of \"{}\" is invalid", object().Path());
        mTime = mTrail->time;
    }

    void OnEnable() override {
        if (mTrail) Start(SkipThisFrame());
    }

    Sequence SkipThisFrame() {
        mTrail->time = 0;
        co_await EndOfFrame();
        mTrail->time = mTime;
    }

    Ref<Trail> mTrail;
    float mTime = 0;
};

/// Leads the home scene's trail after the pointer, in another colour for each touch.
class cutmanager : public Component {
public:
    std::vector<TrailStyle> trailMaterials;

private:
    static constexpr float depth = -7;

    void OnFrame() override {
        if (Input::Pressed()) {
            Trail& trail = *object().Get<Trail>();
            trail.style = DecorRandom().Pick(trailMaterials);
            trail.Clear();
        }
        const SettingsAndPauseMenu& menu = *SettingsAndPauseMenu::instance;
        if (!Input::Held() || menu.isPaused || menu.IsGameOver()) return;
        object().SetPosition(Vec3{Camera::ScreenToWorld(Input::Pointer()), depth});
    }
};

}  // namespace fruit
