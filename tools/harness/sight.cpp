/*
 * Answers where an object can be touched, whether it reacts, and which of several objects lies in
 * front. The questions build on each other: the view test asks for the same touch point that a tap
 * would use. Nothing is kept between calls, so each answer holds for the present frame.
 */
#include "tools/harness/sight.h"

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/flight.h"
#include "engine/render/camera.h"
#include "engine/render/visual.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"

namespace harness {

using engine::Camera;
using engine::Collider;
using engine::FindObjects;
using engine::Object;
using engine::Placement;
using engine::PlaceVisuals;
using engine::Rect;
using engine::Ref;
using engine::ScrollView;
using engine::ToScreen;
using engine::Vec2;
using engine::Volume;
using engine::Widget;

std::vector<Object*> ActiveObjects() {
    return FindObjects([](const Object&) { return true; });
}

// A disabled widget does not settle it: the object may still react through its volume or collider.
bool IsClickable(const Object& object) {
    if (const Ref<Widget> widget = object.Get<Widget>(); widget && widget->enabled() && widget->Reacts()) return true;
    if (const Ref<Volume> volume = object.Get<Volume>(); volume && volume->enabled() && !volume->trigger) return true;
    const Ref<Collider> collider = object.Get<Collider>();
    return collider && collider->enabled();
}

Vec2 TouchPoint(const Object& object) {
    const Ref<Collider> collider = object.Get<Collider>();
    // A running collider is touched at the centre of its world bounds, as the camera shows it;
    // anything else at its own origin.
    return collider && collider->running() ? Camera::WorldToScreen(collider->Bounds().centre())
                                           : ToScreen(object).origin;
}

bool IsInView(const Object& object, const ScrollView& list) {
    constexpr float innerShare = 0.8f;
    // A list of 500 by 1000 counts only its middle 400 by 800. The touch point alone is tested, so
    // the object's edges may stick out.
    return ToScreen(list.object()).Bounds(Rect::Around({}, list.size * innerShare)).Contains(TouchPoint(object));
}

std::vector<Object*> FrontToBack(std::vector<Object*> objects) {
    if (objects.size() < 2) return objects;
    const std::vector<Placement> visuals = PlaceVisuals();
    std::ranges::stable_sort(objects, {}, [&visuals](const Object* object) {
        const auto isPart = [object](const Placement& placed) { return placed.visual->object().IsWithin(*object); };
        // The key is the distance from the end of the list to the object's last visual: with 10
        // visuals, one at index 7 gives 2. An object that shows nothing gets 10 and goes last.
        return std::find_if(visuals.rbegin(), visuals.rend(), isPart) - visuals.rbegin();
    });
    return objects;
}

}  // namespace harness
