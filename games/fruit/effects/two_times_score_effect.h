// The power-up that doubles the points of each cut for a while.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "games/fruit/global_value.h"

namespace fruit {

// Raises a flag and shows a text for ten seconds, then takes both back. The flag only announces
// the state, and the points are not counted here. Switch sets flag and text together, so they
// can't disagree.
class TwoTimesScoreEffect : public engine::Component {
public:
    static inline engine::Ref<TwoTimesScoreEffect> instance;

    engine::Ref<engine::Object> twoTimesScoreText;
    bool twoTimesScoreIsOn = false;

    void StartEffect() {
        PlayOwnSound(object());
        Start(Run());
    }

private:
    static constexpr float seconds = 10;

    void OnCreate() override {
        instance = this;
        // Hides the text whatever state the scene gave it.
        Switch(false);
    }

    engine::Sequence Run() {
        Switch(true);
        co_await engine::Seconds(seconds);
        Switch(false);
    }

    void Switch(bool on) {
        twoTimesScoreIsOn = on;
        twoTimesScoreText->SetActive(on);
    }
};

}  // namespace fruit
