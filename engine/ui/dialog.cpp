/*
 * Keeps a list of the open dialogs in the run state and works out from it which of them are
 * covered. Enabling a dialog moves it to the end of the list, and disabling takes it out, so a
 * place in the list tells which opened later. Affect hides a covered dialog through its placement
 * and leaves its object active. OnFrame follows the fingers that were down at the opening, which
 * TakesTouches waits for.
 */
#include "engine/ui/dialog.h"

#include <algorithm>
#include <vector>

#include "engine/animation/motions.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"

namespace engine {
namespace {

/// The open dialogs, in the order in which they were opened.
struct OpenDialogs {
    std::vector<Ref<Dialog>> list;
};

// Clears out dialogs that no longer exist on each call, so that callers can follow each reference
// without a check.
std::vector<Ref<Dialog>>& Opened() {
    std::vector<Ref<Dialog>>& list = RunState<OpenDialogs>().list;
    std::erase_if(list, [](const Ref<Dialog>& dialog) { return !dialog; });
    return list;
}

/// How far in front the dialog's canvas lies, as drawing sorts it.
int LayerOf(const Dialog& dialog) {
    const Ref<Canvas> canvas = dialog.object().GetAbove<Canvas>();
    if (!canvas) return 0;
    // A screen canvas of order 0 counts as 10000, and so lies over a world canvas of order 5.
    return canvas->order + (canvas->plane == Placement::Plane::screen ? Canvas::screenOrder : 0);
}

}  // namespace

bool Dialog::IsCovered() const {
    const std::vector<Ref<Dialog>>& open = Opened();
    const auto self = std::ranges::find(open, this, [](const Ref<Dialog>& dialog) { return dialog.get(); });
    // A dialog that is not open is in no list and counts as not covered.
    if (self == open.end()) return false;
    const int layer = LayerOf(*this);
    for (auto other = open.begin(); other != open.end(); ++other) {
        const Object& otherObject = (*other)->object();
        if (other == self || otherObject.IsWithin(object()) || object().IsWithin(otherObject)) continue;
        const int otherLayer = LayerOf(**other);
        // On the same layer the place in the list decides: a later iterator means a later opening.
        if (otherLayer > layer || (otherLayer == layer && other > self)) return true;
    }
    return false;
}

bool Dialog::TakesTouches() const {
    // The small allowance keeps a rounding error in the difference of two clock readings from
    // costing another frame.
    return object().active() && heldFingers_.empty() && Time::FrameClock() - settledFrom_ >= settleSeconds - 1e-6;
}

void Dialog::Affect(Placement& placement) const {
    if (!IsCovered()) return;
    placement.tint = placement.tint.WithAlpha(0);
    placement.touchable = false;
}

void Dialog::OnEnable() {
    std::vector<Ref<Dialog>>& open = Opened();
    // Leaves one entry for each dialog, and puts one that is opened again at the end, in front of
    // its equals.
    std::erase(open, Ref(*this));
    open.emplace_back(*this);

    heldFingers_.clear();
    for (const Touch& touch : Input::Touches()) {
        if (!touch.ended) heldFingers_.push_back(touch.finger);
    }
    settledFrom_ = Time::FrameClock();

    PopIn(*panel);
    StopTweens(*dimmer);
    // Set to clear first, so that the fade to 1 starts from nothing at each opening.
    dimmer->GetOrAdd<CanvasGroup>().alpha = 0;
    FadeTo(*dimmer, 1, 0.15f).InRealTime();
}

void Dialog::OnDisable() {
    std::erase(Opened(), Ref(*this));
}

void Dialog::OnFrame() {
    const std::vector<Touch>& touches = Input::Touches();
    const auto lifted = [&](int finger) {
        const auto touch = std::ranges::find(touches, finger, &Touch::finger);
        // A finger that is no longer reported counts as lifted; otherwise it would block touches
        // for good.
        return touch == touches.end() || touch->ended;
    };
    // The wait starts again only when one of the fingers held at the opening lifts; later taps do
    // not prolong it.
    if (std::erase_if(heldFingers_, lifted) > 0) settledFrom_ = Time::FrameClock();
}

}  // namespace engine
