// Hands each frame's touches and keys to the widgets, and keeps the selection.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/widget.h"

namespace engine {

class Button;

class Ui {
public:
    /// The topmost widget at that screen point. A game asks so that nothing reacts through a panel.
    static Ref<Widget> WidgetAt(Vec2 screenPoint);
    /// The same among those visuals of this frame, passing over those that `passOver` names.
    static Ref<Widget> WidgetAt(Vec2 screenPoint, const std::vector<Placement>& visuals,
                                const std::function<bool(const Placement&)>& passOver);

    /// The object of the widget that was last pressed or selected, while it is active.
    static Ref<Object> Selected();
    static void Select(Ref<Object> object);

    /// For the frame loop.
    void Dispatch();

private:
    friend class Button;

    /// A finger and the widget that it is on.
    struct Grip {
        int finger;
        Ref<Widget> widget;
        Vec2 start;
    };
    /// A button that is down because one of its keys is.
    struct KeyGrip {
        Ref<Button> button;
        std::string key;
    };

    void Press(const Touch& touch);
    void Drag(Grip& grip, const Touch& touch);
    void Lift(const Grip& grip, const Touch& touch);
    void Hover();
    void Wheel();
    void Keys();

    std::vector<Grip> grips_;
    std::vector<KeyGrip> keyGrips_;
    std::vector<Ref<Button>> buttons_;  // those that are enabled
    Ref<Object> selected_;
    Ref<Widget> hovered_;
    Vec2 hoverPoint_{0};
};

}  // namespace engine
