/*
 * Drains the character's air frame by frame, shows the rest on a slider coloured by the share
 * used, and tells PlayerManager when it has run out.
 */
#include "games/trap/player/player_oxygen_bar.h"

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/ui/palette.h"
#include "engine/ui/slider.h"
#include "games/trap/player/player_manager.h"

namespace trap {

using engine::Color;
using engine::Lerp;
using engine::Time;
namespace palette = engine::palette;

namespace {

struct Stop {
    float used;  // share of the air
    Color color;
};
// Blue while there is air to spare, yellow at half, red when it is time to surface.
constexpr Stop gradient[] = {
    {0, palette::sky.mid}, {0.4f, palette::sky.mid}, {0.55f, palette::sun.mid}, {0.7f, palette::coral.mid}};

// Blends within the first span that reaches `used`, so the stops must ascend. At 0.475, halfway
// from 0.4 to 0.55, the colour is half blue and half yellow.
Color ColorGradient(float used) {
    for (std::size_t i = 1; i < std::size(gradient); ++i) {
        const Stop& from = gradient[i - 1];
        const Stop& to = gradient[i];
        if (used <= to.used) return Lerp(from.color, to.color, (used - from.used) / (to.used - from.used));
    }
    return gradient[std::size(gradient) - 1].color;
}

}  // namespace

void PlayerOxygenBar::SetOxygen(float amount) {
    oxygenBarImage->SetValue(oxygenLeft = amount);
    oxygenBarImage->bar->color = ColorGradient(1 - amount);
}

void PlayerOxygenBar::OnFrame() {
    if (!depleteOxygen) return;
    // Kept unclamped: the bar gets 0 at the least, while a negative value shows that the air ran
    // out during this frame.
    const float left = oxygenLeft - Time::Delta() / fullBreathSeconds;
    SetOxygen(std::max(left, 0.0f));
    if (left < 0) object().Get<PlayerManager>()->DieWithoutOxygen();
}

}  // namespace trap
