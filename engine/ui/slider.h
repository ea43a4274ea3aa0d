// A value from 0 to 1, shown as a bar. Without a knob it is a progress bar, which a touch does not move.
#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/widget.h"

namespace engine {

class Slider : public Widget {
public:
    Ref<Sprite> bar;
    Ref<Object> knob;  // travels the width of the bar
    Event<float> changed;

    using Widget::Widget;

    float value() const { return value_; }
    void SetValue(float value);

    bool IsControl() const override { return static_cast<bool>(knob); }

private:
    void OnEnable() override { ShowValue(); }
    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    void ShowValue();

    float value_ = 0;
};

}  // namespace engine
