// A button. It sinks while it is held, and looks faded while it is not interactable.
#pragma once

#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/ui/widget.h"

namespace engine {

class Button : public Widget {
public:
    /// Keys that press it as a finger would.
    std::vector<std::string> keys;

    // Its parts, where it has them.
    Ref<Sprite> face;  // sinks, with all that is on it
    Ref<Sprite> lip;
    Ref<Sprite> icon;
    Ref<Text> label;
    float travel = 5;  // how far the face sinks

    using Widget::Widget;

    bool IsControl() const override { return true; }
    void Affect(Placement& placement) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCreate() override;
};

}  // namespace engine
