// Toggles, alone or in a group of which one at a time is on.
#pragma once

#include "engine/ui/button.h"

namespace engine {

class ToggleGroup;

class Toggle : public Button {
public:
    Ref<Object> onLook;   // active while it is on
    Ref<Object> offLook;  // and while it is off
    Ref<ToggleGroup> group;
    Event<bool> changed;

    using Button::Button;

    bool isOn() const { return on_; }
    void SetOn(bool on);

private:
    void OnEnable() override;
    void OnClick() override;
    void ShowState();

    bool on_ = false;
};

/// A click cannot switch the group's one toggle off.
class ToggleGroup : public Component {
public:
    /// The toggle that is on, if one is.
    Ref<Toggle> current() const { return current_ && current_->isOn() ? current_ : nullptr; }

private:
    friend class Toggle;

    Ref<Toggle> current_;
};

}  // namespace engine
