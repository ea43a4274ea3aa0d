// The character's air, and the bar that shows it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {
class Slider;  // the files that use it include engine/ui/slider.h
}  // namespace engine

namespace trap {

class PlayerOxygenBar : public engine::Component {
public:
    static constexpr float fullBreathSeconds = 11;
    static constexpr float shortBreath = 0.45f;

    engine::Ref<engine::Object> oxygenBar;
    engine::Ref<engine::Slider> oxygenBarImage;  // the kit's bar, whose value is the share of air left
    float oxygenLeft = 1;

    void FillOxygen() { SetOxygen(1); }
    void SetOxygen(float amount);
    void ShowHideOxygenLeftUI(bool show) { oxygenBar->SetActive(show); }
    void StartDepletingOxygen() { depleteOxygen = true; }
    void StopDepletingOxygen() { depleteOxygen = false; }

private:
    void OnFrame() override;

    bool depleteOxygen = true;
};

}  // namespace trap
