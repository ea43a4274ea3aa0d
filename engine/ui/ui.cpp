/*
 * Routes a frame's input to widgets: touches first, then hover, wheel and keys. A press ties the
 * finger to the topmost widget under it in a grip, and later drags and the lift go to that grip's
 * widget wherever the finger is, unless an enclosing list takes the grip over. A click comes only
 * on release. Keys work alike through their own grips, which hold a button down until the key is
 * up.
 */
#include "engine/ui/ui.h"

#include "engine/core/run_state.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/dialog.h"
#include "engine/ui/notice_plate.h"

namespace engine {
namespace {

Vec2 PointIn(const Widget& widget, Vec2 screenPoint) {
    return ToScreen(widget.object()).Inverse().Point(screenPoint);
}

/// Not while the app is covered, unless it is part of the cover.
bool CanReact(const Widget& widget) {
    World& world = RunState<World>();
    return widget.running() && widget.interactable && (!world.covered || widget.object().IsWithin(world.overlay()));
}

/// A key reaches only a button that a finger could reach.
/// The key of a button that a dialog covers is not for it. One that a notice covers still is, as the notice will go.
bool KeyReaches(const Widget& button) {
    // Only the button's origin is tested, and the topmost widget there must be the button itself,
    // not one inside it.
    return CanReact(button) &&
           Ui::WidgetAt(ToScreen(button.object()).origin, PlaceVisuals(), IsOfNotice).get() == &button;
}

/// Not on a dialog that has only just opened.
bool TakesTouch(const Widget& widget) {
    const Ref<Dialog> dialog = widget.object().GetAbove<Dialog>();
    return CanReact(widget) && (!dialog || dialog->TakesTouches());
}

Ref<Widget> WidgetAbove(const Widget& widget) {
    // Starts at the parent, so that the walks in Drag and Wheel climb a level each time instead of
    // finding the same widget again.
    return widget.object().parent()->GetAbove<Widget>();
}

void Tell(Ref<Object> object, Event<> Widget::*event) {
    if (const Ref<Widget> widget = object ? object->Get<Widget>() : nullptr) {
        widget->Guard([&] { ((*widget).*event).Raise(); });
    }
}

}  // namespace

Ref<Widget> Ui::WidgetAt(Vec2 screenPoint) {
    return WidgetAt(screenPoint, PlaceVisuals(), [](const Placement&) { return false; });
}

Ref<Widget> Ui::WidgetAt(Vec2 screenPoint, const std::vector<Placement>& visuals,
                         const std::function<bool(const Placement&)>& passOver) {
    for (auto placed = visuals.rbegin(); placed != visuals.rend(); ++placed) {
        auto* widget = dynamic_cast<Widget*>(placed->visual);
        // Whether a widget can react is not asked here: a panel or a disabled button is still the
        // answer, and so keeps the touch from what lies under it.
        if (!widget || !placed->touchable || !placed->clip.Contains(screenPoint) || passOver(*placed)) continue;
        if (widget->TouchArea(*placed).Contains(screenPoint)) return widget;
    }
    return nullptr;
}

Ref<Object> Ui::Selected() {
    const Ref<Object> selected = RunState<Ui>().selected_;
    return selected && selected->active() ? selected : nullptr;
}

void Ui::Select(Ref<Object> object) {
    const Ref<Object> before = Selected();
    if (object == before) return;
    RunState<Ui>().selected_ = object;
    Tell(before, &Widget::deselected);
    // A listener to deselected may have selected something else by now, and an inactive object
    // does not count as selected.
    if (Selected() == object) Tell(object, &Widget::selected);
}

void Ui::Dispatch() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.began) Press(touch);
        // Looked up after Press, which may just have added the grip, so a tap that begins and ends
        // in one frame still gets its click.
        const auto grip = std::ranges::find(grips_, touch.finger, &Grip::finger);
        if (grip == grips_.end()) continue;
        if (touch.delta != Vec2{0}) Drag(*grip, touch);
        if (!touch.ended) continue;
        Lift(*grip, touch);
        grips_.erase(grip);
    }
    Hover();
    Wheel();
    Keys();
}

void Ui::Press(const Touch& touch) {
    const Ref<Widget> widget = WidgetAt(touch.position);
    const bool isSelectable = widget && widget->Reacts() && TakesTouch(*widget);
    if (!RunState<World>().covered) Select(isSelectable ? Ref(widget->object()) : nullptr);
    if (!widget) return;

    // Made even if the widget takes no touch, so that a list around a disabled button can still be
    // dragged by it.
    grips_.push_back({touch.finger, widget, touch.position});
    if (!TakesTouch(*widget)) return;
    Widget& pressed = *widget;
    pressed.Guard([&] {
        pressed.OnPress(PointIn(pressed, touch.position));
        pressed.Hold();
    });
}

void Ui::Drag(Grip& grip, const Touch& touch) {
    if (!grip.widget) return;
    for (Ref<Widget> list = WidgetAbove(*grip.widget); list; list = WidgetAbove(*list)) {
        if (!TakesTouch(*list) || !list->TakesOver(touch.position - grip.start)) continue;
        Widget& inner = *std::exchange(grip.widget, list);
        list->Guard([&] {
            // The list is pressed where the finger first came down, so it also follows the way
            // covered before it took over. The inner widget is let go without a click.
            list->OnPress(PointIn(*list, grip.start));
            list->Hold();
        });
        inner.Guard([&] { inner.LetGo(); });
        break;
    }
    if (!grip.widget || !grip.widget->IsHeld() || !CanReact(*grip.widget)) return;
    Widget& dragged = *grip.widget;
    dragged.Guard([&] { dragged.OnDrag(PointIn(dragged, touch.position)); });
}

void Ui::Lift(const Grip& grip, const Touch& touch) {
    if (!grip.widget || !grip.widget->IsHeld()) return;
    Widget& widget = *grip.widget;
    widget.Guard([&] {
        widget.LetGo();
        // If it is still held after LetGo, another finger or key is on it, and this release is no
        // click. Nor is one after the finger has slid off.
        if (!widget.IsHeld() && CanReact(widget) && WidgetAt(touch.position) == grip.widget) widget.OnClick();
    });
}

void Ui::Hover() {
    // A pointer at rest enters nothing, even when a widget appears under it.
    if (std::exchange(hoverPoint_, Input::Pointer()) == Input::Pointer()) return;
    const Ref<Widget> widget = WidgetAt(hoverPoint_);
    if (std::exchange(hovered_, widget) == widget || !widget || !CanReact(*widget)) return;
    Tell(widget->object(), &Widget::pointerEntered);
}

void Ui::Wheel() {
    if (Input::Wheel() == 0) return;
    for (Ref<Widget> widget = WidgetAt(Input::Pointer()); widget; widget = WidgetAbove(*widget)) {
        if (CanReact(*widget)) widget->OnWheel(Input::Wheel());
    }
}

void Ui::Keys() {
    // Releases are handled before the return for typing below, so a button held by a key is let go
    // even if a text field has since been selected.
    for (const KeyGrip& grip : std::exchange(keyGrips_, {})) {
        if (!grip.button || !grip.button->IsHeld()) continue;
        if (Input::Held(grip.key)) {
            keyGrips_.push_back(grip);
            continue;
        }
        Widget& button = *grip.button;
        button.Guard([&] {
            button.LetGo();
            // Asked again at the release: a dialog that opened over the button meanwhile cancels
            // the click.
            if (!button.IsHeld() && KeyReaches(button)) button.OnClick();
        });
    }

    const Ref<Widget> focus = Selected() ? Selected()->Get<Widget>() : nullptr;
    // The back key still reaches the buttons while the player types.
    const bool isTyping = focus && focus->TakesKeys() && !Input::BackPressed();
    if (!Input::AnyPressed() || isTyping) return;
    // Gathered before any Hold, since what one sets off could change buttons_ during the walk. It
    // could also stop a button already gathered, hence the second check below.
    std::vector<KeyGrip> fresh;
    for (const Ref<Button>& button : buttons_) {
        for (const std::string& key : button->keys) {
            if (Input::Pressed(key) && KeyReaches(*button)) fresh.push_back({button, key});
        }
    }
    for (const KeyGrip& grip : fresh) {
        if (!grip.button || !grip.button->running()) continue;
        keyGrips_.push_back(grip);
        Widget& button = *grip.button;
        button.Guard([&] { button.Hold(); });
    }
}

}  // namespace engine
