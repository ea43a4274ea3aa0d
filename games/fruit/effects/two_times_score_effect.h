// The power-up that doubles the points of each cut for a while.
#pragma once

#include "games/fruit/global_value.h"

namespace fruit {

class TwoTimesScoreEffect : public Component {
public:
    static inline Ref<TwoTimesScoreEffect> instance;

    Ref<Object> twoTimesScoreText;
    bool twoTimesScoreIsOn = false;

    void StartEffect() {
        PlayOwnSound(object());
        Start(Run());
    }

private:
    static constexpr float seconds = 10;

    void OnCreate() override {
        instance = this;
        Switch(false);
    }

    Sequence Run() {
        Switch(true);
        co_await Seconds(seconds);
        Switch(false);
    }

    void Switch(bool on) {
        twoTimesScoreIsOn = on;
        twoTimesScoreText->SetActive(on);
    }
};

}  // namespace fruit
