/*
 * Builds the world-to-screen transform by inverting the pose of the last enabled camera, whose
 * reference lies in the run state.
 */
#include "engine/render/camera.h"

#include "engine/core/run_state.h"

namespace engine {

Ref<Camera> Camera::Main() {
    return RunState<Ref<Camera>>();
}

Affine Camera::View(float stepProgress) {
    const Ref<Camera> camera = Main();
    if (!camera) return Affine::Of({}, 0, Vec2{defaultPixelsPerUnit});

    Affine drawn;
    for (Ref<Object> above = camera->object(); above; above = above->parent()) {
        drawn = above->DrawnPose(stepProgress) * drawn;
    }
    const float unitsPerPixel = 1 / (camera->pixelsPerUnit * camera->zoom);
    // Only the origin is taken from the combined pose, so a scaled parent moves the camera without
    // changing its zoom.
    return Affine::Of(drawn.origin, camera->object().rotation(), Vec2{unitsPerPixel}).Inverse();
}

void Camera::OnEnable() {
    RunState<Ref<Camera>>() = this;
}

}  // namespace engine
