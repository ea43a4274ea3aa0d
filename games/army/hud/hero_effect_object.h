// The pop-zoom that presents a popup or an offer: it swells past its size and settles back.
#pragma once

#include "engine/core/object.h"
#include "services/shared/zoom_pulse.h"

namespace army {

struct HeroEffectObject {
    static void EffectZoom(engine::Object& object) {
        constexpr float peak = 1.125f;  // of its own size
        services::ZoomPulse(object, peak);
    }
};

}  // namespace army
