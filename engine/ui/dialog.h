// A panel over a dimmed screen. It pops in whenever its object is activated.
#pragma once

#include "engine/render/visual.h"

namespace engine {

/// Of the dialogs that are open at once, the one in front lies on the highest canvas, and of those on it, it is the one
/// opened last, wherever it lies in the tree. Those it covers wait unseen and untouched until it closes, so that no
/// ribbon or edge of theirs shows round it: a card over the whole app hides every dialog under it. A dialog inside
/// another's object is a part of that one, and neither covers the other.
class Dialog : public Visual {
public:
    Ref<Object> dimmer;
    Ref<Object> panel;  // the contents go here

    /// Open, and covered by a dialog opened since.
    bool IsCovered() const;
    /// Open, and not covered.
    bool IsSeen() const { return object().active() && !IsCovered(); }

    void Affect(Placement& placement) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
