// Makes a bar, and what is beside it, throb and flash while the bar is nearly empty, so that a player busy elsewhere
// still sees it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Slider;  // the files that use it include engine/ui/slider.h
}  // namespace engine

namespace trap {

class LowBarWarning : public engine::Component {
public:
    engine::Ref<engine::Slider> bar;
    float below = 0.3f;    // the share under which it warns
    float period = 0.5f;   // seconds a throb
    float growth = 0.15f;  // of its size, at the top of a throb
    float flash = 0.5f;    // how far everything in it but the bar's empty track lights up then

    bool warning() const { return phase_ > 0; }

private:
    void OnFrame() override;
    void OnDisable() override { Rest(); }
    void Rest();
    /// `wave` from 0, at rest, to 1, at the top of a throb.
    void Show(float wave);

    float phase_ = 0;  // throbs since the warning began
};

}  // namespace trap
