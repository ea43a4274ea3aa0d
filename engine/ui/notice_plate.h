// The plate of a notice: as wide as its text, and where it hides no control that a finger could reach and nothing that
// is kept in sight.
#pragma once

#include "engine/render/text.h"

namespace engine {

/// Whether it is drawn as part of a notice, which hides what is under it from the eye and the finger, not from a key.
bool IsOfNotice(const Placement& placed);

/// Marks what a notice must never hide, though no touch is for it: a bar that the player is watching, say. All that its
/// object and those below it draw counts.
class KeepInSight : public Component {};

/// On the object of a plate's sprite and widget, on a screen canvas. The plate is as wide as its label needs, up to
/// `widest`, and sits at the bottom of the screen, or at its top where the bottom would hide a control or something
/// kept in sight. It moves only when its place comes to hide one, as when a dialog opens under it, and stays where it
/// is if both places would.
class NoticePlate : public Component {
public:
    Ref<Text> label;
    Vec2 widest{0};

private:
    void OnEnable() override;
    void OnLateFrame() override;

    void FitLabel();
    /// Moves it to the first place that hides nothing, if where it is hides something.
    void MakeWay();
    Vec2 size() const;
};

}  // namespace engine
