// Lets the player drag the battlefield from side to side.
#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace army {

class HeroCam : public engine::Component {
public:
    static constexpr float reach = 1.35f;  // to either side
    static inline engine::Ref<HeroCam> instance;

    void PanTo(float x) { object().SetPosition(engine::Vec2{std::clamp(x, -reach, reach), 0}); }
    /// The right edge of the view that the battle starts in, in world units: what comes out of the cave is cut there.
    static float RestingEdge() {
        return -reach + engine::Screen::Bounds().max.x / engine::Camera::Main()->pixelsPerUnit;
    }

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;

    std::optional<float> startMousePos;  // the world x that is held, while the field is being dragged
};

}  // namespace army
