/*
 * Makes a bar throb and flash while its value is below a limit, and puts it back to rest once it
 * has recovered.
 */
#include "games/trap/screens/low_bar_warning.h"

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/slider.h"

namespace trap {

using engine::Sprite;
using engine::Time;
using engine::UnitVector;

void LowBarWarning::OnFrame() {
    if (bar->value() >= below) return Rest();
    phase_ += Time::Delta() / period;
    // A cosine turned upside down: a phase of 0 gives 0, 0.25 gives 0.5, and 0.5 gives 1.
    const float wave = 0.5f - 0.5f * UnitVector(phase_ * 360).x;  // from 0, up to 1 and back, once a throb
    Show(wave);
}

void LowBarWarning::Rest() {
    if (!warning()) return;
    phase_ = 0;
    Show(0);
}

void LowBarWarning::Show(float wave) {
    object().SetLocalScale(1 + growth * wave);
    const Sprite* track = bar->object().Get<Sprite>().get();  // lit, it would look full
    for (Sprite* sprite : object().GetAllBelow<Sprite>()) {
        if (sprite != track) sprite->flash = flash * wave;
    }
}

}  // namespace trap
