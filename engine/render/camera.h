// The orthographic camera: it looks at its object's position.
#pragma once

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine {

class Camera : public Component {
public:
    static constexpr float defaultPixelsPerUnit = 100;
    static constexpr Color defaultBackground = Rgb(0x231942);

    /// Art, fonts and particles are measured in design pixels everywhere; this says how many make a world unit.
    float pixelsPerUnit;
    float zoom = 1;
    Color background = defaultBackground;
    /// The colour fringe: how many design pixels the red and the blue of the world lie to either side of its green.
    float fringe = 0;

    explicit Camera(float pixelsInAUnit = defaultPixelsPerUnit) : pixelsPerUnit(pixelsInAUnit) {}

    /// The one that was enabled last. A scene without one is seen from the origin, at the default scale.
    static Ref<Camera> Main();

    static Vec2 ScreenToWorld(Vec2 screenPoint) { return View().Inverse().Point(screenPoint); }
    static Vec2 WorldToScreen(Vec2 worldPoint) { return View().Point(worldPoint); }

    /// From the world to the screen, for a camera `stepProgress` of the way through its last physics step.
    static Affine View(float stepProgress = 1);

private:
    void OnEnable() override;
};

}  // namespace engine
