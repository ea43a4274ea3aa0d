/*
 * Walks the object tree to give each enabled visual its place on the screen, and sorts the result
 * into one list. Place hands its placement down by value, so what a canvas changes reaches its own
 * object and those below it, but not its siblings. ToScreen answers the same question for a single
 * object, without step progress.
 */
#include "engine/render/visual.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

void Place(const Object& object, Placement placement, float stepProgress, std::vector<Placement>& placed) {
    placement.toScreen = placement.toScreen * object.DrawnPose(stepProgress);
    if (!placement.onCanvas) placement.depth += object.localPosition().z;

    const std::size_t first = placed.size();
    for (int i = 0; i < object.componentCount(); ++i) {
        auto* visual = dynamic_cast<Visual*>(&object.component(i));
        if (!visual || !visual->enabled()) continue;
        visual->Affect(placement);
        placed.push_back({visual});
    }
    // Only now is the placement final, whichever order the components are in.
    for (std::size_t i = first; i < placed.size(); ++i) {
        // Off a canvas each visual sorts by its own order; on one, all keep the canvas's order.
        placement.visual = placed[i].visual;
        if (!placement.onCanvas) placement.order = placement.visual->order;
        placed[i] = placement;
    }

    for (int i = 0; i < object.childCount(); ++i) {
        // Skipping an inactive child leaves out everything below it as well.
        if (object.Child(i).active()) Place(object.Child(i), placement, stepProgress, placed);
    }
}

}  // namespace

void Canvas::Affect(Placement& placement) const {
    const bool isOnScreen = plane == Placement::Plane::screen;
    // This replaces the transform gathered so far, camera view included, so the camera does not
    // move a canvas on the screen plane.
    if (isOnScreen) placement.toScreen = object().toWorld();
    placement.plane = plane;
    placement.order = order + (isOnScreen ? screenOrder : 0);
    placement.pixel = 1;
    placement.onCanvas = true;
}

std::vector<Placement> PlaceVisuals() {
    const Ref<Camera> camera = Camera::Main();
    const float stepProgress = Time::StepProgress();
    const Placement world{.toScreen = Camera::View(stepProgress),
                          .pixel = 1 / (camera ? camera->pixelsPerUnit : Camera::defaultPixelsPerUnit),
                          .clip = Screen::Bounds()};

    std::vector<Placement> placed;
    Place(RunState<World>().root(), world, stepProgress, placed);
    // Within an order, greater depth comes first. The sort must be stable: visuals on one canvas
    // tie on both keys and keep the order of the walk, parents before children.
    std::ranges::stable_sort(placed, {}, [](const Placement& p) { return std::pair(p.order, -p.depth); });
    return placed;
}

Affine ToScreen(const Object& object) {
    const Ref<Canvas> canvas = object.GetAbove<Canvas>();
    const bool isOnScreen = canvas && canvas->plane == Placement::Plane::screen;
    return isOnScreen ? object.toWorld() : Camera::View() * object.toWorld();
}

}  // namespace engine
