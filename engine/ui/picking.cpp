/*
 * Finds the object under a touch by asking the widgets first and the colliders second: a widget at
 * the point narrows the answer to colliders within its own object.
 */
#include "engine/ui/picking.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"

namespace engine {

Ref<Object> ObjectAt(Vec2 screenPoint) {
    const Ref<Widget> widget = Ui::WidgetAt(screenPoint);
    for (const Collider* collider : Physics::OverlapPointAll(Camera::ScreenToWorld(screenPoint))) {
        if (!widget || collider->object().IsWithin(widget->object())) return collider->object();
    }
    return nullptr;
}

void MakePickable(Widget& widget) {
    widget.object().Add<BoxCollider>(widget.size).trigger = true;
}

}  // namespace engine
