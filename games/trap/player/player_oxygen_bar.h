// The character's air, and the bar that shows it.
#pragma once

#include "games/trap/common.h"

namespace trap {

class PlayerOxygenBar : public Component {
public:
    static constexpr float fullBreathSeconds = 11;
    static constexpr float shortBreath = 0.45f;

    Ref<Object> oxygenBar;
    Ref<Slider> oxygenBarImage;  // the kit's bar, whose value is the share of air left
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
