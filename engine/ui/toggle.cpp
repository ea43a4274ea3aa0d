/*
 * Switches a toggle, its two looks and its group's current toggle together.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    if (on && group) {
        // The old toggle may be this one, if it was switched off by SetOn; it is off already, so
        // that call returns at once.
        if (const Ref<Toggle> other = std::exchange(group->current_, this)) other->SetOn(false);
    }
    on_ = on;
    ShowState();
    changed.Raise(on);
}

void Toggle::OnEnable() {
    Button::OnEnable();
    ShowState();
}

void Toggle::OnClick() {
    SetOn(group || !on_);
    clicked.Raise();
}

void Toggle::ShowState() {
    if (onLook) onLook->SetActive(on_);
    if (offLook) offLook->SetActive(!on_);
}

}  // namespace engine
