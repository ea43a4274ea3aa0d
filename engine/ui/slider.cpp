/*
 * Turns drags into a value from 0 to 1 and the value into bar and knob; SetValue raises changed
 * only when the clamped value differs.
 */
#include "engine/ui/slider.h"

namespace engine {

void Slider::SetValue(float value) {
    if (Clamp01(value) == value_) return;
    value_ = Clamp01(value);
    ShowValue();
    changed.Raise(value_);
}

void Slider::OnDrag(Vec2 point) {
    if (knob) SetValue(point.x / bar->size.x + 0.5f);
}

void Slider::ShowValue() {
    bar->fill = value_;
    if (knob) knob->SetLocalPosition(Vec2{(value_ - 0.5f) * bar->size.x, 0});
}

}  // namespace engine
