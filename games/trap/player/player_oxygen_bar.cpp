#include "games/trap/player/player_oxygen_bar.h"

#include "games/trap/player/player_manager.h"

namespace trap {
namespace {

/// From a full bar, at 0, to an empty one.
Color ColorGradient(float used) {
    return used < 0.5f ? Lerp(palette::sky.light, palette::sun.light, used * 2)
                       : Lerp(palette::sun.light, palette::coral.mid, used * 2 - 1);
}

}  // namespace

void PlayerOxygenBar::SetOxygen(float amount) {
    oxygenBarImage->fill = oxygenLeft = amount;
    oxygenBarImage->color = ColorGradient(1 - amount);
}

void PlayerOxygenBar::OnFrame() {
    if (!depleteOxygen) return;
    const float left = oxygenLeft - Time::Delta() / fullBreathSeconds;
    SetOxygen(std::max(left, 0.0f));
    if (left < 0) object().Get<PlayerManager>()->DieWithoutOxygen();
}

}  // namespace trap
