// The two keepers of the blade's trail: in a round, and at home.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/render/trail.h"
#include "games/fruit/round/settings_and_pause_menu.h"

namespace fruit {

/// Keeps a trail that is shown again from drawing a streak from where it was hidden.
class TrailRendererHelper : public engine::Component {
    void OnCreate() override {
        mTrail = object().Get<engine::Trail>();
        if (!mTrail) return engine::Log("the trail of \"{}\" is invalid", object().Path());
        mTime = mTrail->time;
    }

    void OnEnable() override {
        if (mTrail) Start(SkipThisFrame());
    }

    engine::Sequence SkipThisFrame() {
        mTrail->time = 0;
        co_await engine::EndOfFrame();
        mTrail->time = mTime;
    }

    engine::Ref<engine::Trail> mTrail;
    float mTime = 0;
};

/// Leads the home scene's trail after the pointer, in another colour for each touch.
class cutmanager : public engine::Component {
public:
    std::vector<engine::TrailStyle> trailMaterials;

private:
    static constexpr float depth = -7;

    void OnFrame() override {
        if (engine::Input::Pressed()) {
            engine::Trail& trail = *object().Get<engine::Trail>();
            trail.style = engine::DecorRandom().Pick(trailMaterials);
            trail.Clear();
        }
        const SettingsAndPauseMenu& menu = *SettingsAndPauseMenu::instance;
        if (!engine::Input::Held() || menu.isPaused || menu.IsGameOver()) return;
        object().SetPosition(engine::Vec3{engine::Camera::ScreenToWorld(engine::Input::Pointer()), depth});
    }
};

}  // namespace fruit
