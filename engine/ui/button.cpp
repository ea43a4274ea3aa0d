/*
 * Keeps an enabled button listed in the run's Ui, tints it while it is not interactable, and ties
 * the movement of its face to the pressed and released events.
 */
#include "engine/ui/button.h"

#include "engine/core/run_state.h"
#include "engine/ui/ui.h"

namespace engine {

void Button::Affect(Placement& placement) const {
    constexpr Color faded = Rgb(0x8c8aa3);
    if (!interactable) placement.tint = placement.tint * faded;
}

void Button::OnCreate() {
    if (!face) return;
    // Read once here, so a release always brings the face back to this spot, however the press
    // moved it.
    const Vec2 rest = face->object().localPosition();
    pressed.Add(*face, [this, rest] { face->object().SetLocalPosition(rest - Vec2{0, travel}); });
    released.Add(*face, [this, rest] { face->object().SetLocalPosition(rest); });
}

void Button::OnEnable() {
    RunState<Ui>().buttons_.emplace_back(this);
}

void Button::OnDisable() {
    std::erase(RunState<Ui>().buttons_, Ref(*this));
    Widget::OnDisable();
}

}  // namespace engine
