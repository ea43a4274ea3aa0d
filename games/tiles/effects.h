// The small things that answer a match or a change: the score text, the combo dial and the zoom.
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/palette.h"
#include "games/tiles/combo.h"
#include "services/messages/floating_text.h"
#include "services/shared/zoom_pulse.h"

namespace tiles {

/// The points that stand for a second where a tile was.
class TextNew : public services::FloatingText {
public:
    /// Multiplier 1 is white, and the higher ones take the gradients in their order.
    void SetUpColor(engine::Vec3 at, std::string text, int multiplier) {
        constexpr float seconds = 1;
        textMesh().style.fill = engine::palette::white;
        textMesh().style.fillBelow.reset();
        SetUp(at.x, at.y, at.z, std::move(text), COLOR_RED_YE + multiplier - 2, MOVE_STAND, seconds);
    }
};

/// The dial's needle, which every match winds up and time winds down.
class TimeBonus : public engine::Component {
public:
    void AddHit() { _currentTime += _timeBonusAfterHit; }

private:
    static constexpr float _timeBonusAfterHit = Combo::window;
    static constexpr float degreesPerSecond = -40;

    void OnFrame() override {
        _currentTime = std::max(_currentTime - engine::Time::Delta(), 0.0f);
        object().SetLocalRotation(_currentTime * degreesPerSecond);
    }

    float _currentTime = 0;  // seconds
};

/// A pulse that draws the eye to a figure that has changed, or to a panel that has come up.
struct EffectObject {
    static void EffectZoom(engine::Object& object) { services::ZoomPulse(object, 1.5f); }
};

}  // namespace tiles
