// Widgets: the rectangles of a canvas that take touches. A bare one only keeps them from what lies under it.
#pragma once

#include "engine/platform/input.h"
#include "engine/render/visual.h"

namespace engine {

class Widget : public Visual {
public:
    Vec2 size;  // round the object's origin
    /// A widget that is not interactable still takes touches, and does nothing with them.
    bool interactable = true;

    Event<> pressed;
    /// Follows every `pressed`, however the press ends.
    Event<> released;
    /// The touch was lifted on the widget, and had not become a drag of a list.
    Event<> clicked;
    Event<> pointerEntered;
    Event<> selected;
    Event<> deselected;

    explicit Widget(Vec2 touchSize = {}) : size(touchSize) {}

    /// Whether it is there to be touched, as a button, a list, a knob or a field is, even while it is not interactable.
    virtual bool IsControl() const { return false; }
    /// Whether a touch does anything here.
    virtual bool Reacts() const { return interactable && IsControl(); }
    bool IsHeld() const { return holds_ > 0; }
    /// Where on the screen it takes touches, with that placement.
    Rect TouchArea(const Placement& placement) const { return placement.toScreen.Bounds(Rect::Around({}, size)); }

protected:
    void OnDisable() override;

    // One for each finger or key that holds the widget down.
    void Hold();
    void LetGo();

private:
    friend class Ui;

    // Points are in the widget's own units.
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    virtual void OnClick() { clicked.Raise(); }
    virtual void OnWheel(int /*notches*/) {}
    /// Whether it would take over a touch that began on a widget inside it and has moved that far.
    virtual bool TakesOver(Vec2 /*moved*/) const { return false; }
    /// Whether the keyboard, but for the back key, is for it alone while it is selected.
    virtual bool TakesKeys() const { return false; }

    int holds_ = 0;
};

}  // namespace engine
