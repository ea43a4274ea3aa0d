// A panel over a dimmed screen. It pops in whenever its object is activated.
#pragma once

#include <vector>

#include "engine/render/visual.h"

namespace engine {

/// Of the dialogs that are open at once, the one in front lies on the highest canvas, and of those on it, it is the one
/// opened last, wherever it lies in the tree. Those it covers wait unseen and untouched until it closes, so that no
/// ribbon or edge of theirs shows round it: a card over the whole app hides every dialog under it. A dialog inside
/// another's object is a part of that one, and neither covers the other.
///
/// A dialog that opens takes no touch at first: not while a finger that was down when it opened is still down, nor for
/// a moment after that finger lifts or the dialog opened. A tap meant for what was there before, such as the one that
/// made the app open it, does not press what it shows in its place.
class Dialog : public Visual {
public:
    static constexpr double settleSeconds = 0.3;  // real time

    Ref<Object> dimmer;
    Ref<Object> panel;  // the contents go here

    /// Open, and covered by a dialog opened since.
    bool IsCovered() const;
    /// Open, and not covered.
    bool IsSeen() const { return object().active() && !IsCovered(); }

    /// Open, and past the moment in which it takes no touch.
    bool TakesTouches() const;

    void Affect(Placement& placement) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    std::vector<int> heldFingers_;  // down when it opened, and not lifted since
    double settledFrom_ = 0;        // real time of its opening, or of the last lift of those fingers
};

}  // namespace engine
