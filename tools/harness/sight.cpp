#include "tools/harness/sight.h"

#include "engine/engine.h"
#include "engine/physics/flight.h"

namespace harness {

using namespace engine;

std::vector<Object*> ActiveObjects() {
    return FindObjects([](const Object&) { return true; });
}

bool IsClickable(const Object& object) {
    if (const Ref<Widget> widget = object.Get<Widget>(); widget && widget->enabled() && widget->Reacts()) return true;
    if (const Ref<Volume> volume = object.Get<Volume>(); volume && volume->enabled() && !volume->trigger) return true;
    const Ref<Collider> collider = object.Get<Collider>();
    return collider && collider->enabled();
}

Vec2 TouchPoint(const Object& object) {
    const Ref<Collider> collider = object.Get<Collider>();
    return collider && collider->running() ? Camera::WorldToScreen(collider->Bounds().centre())
                                           : ToScreen(object).origin;
}

bool IsInView(const Object& object, const ScrollView& list) {
    constexpr float innerShare = 0.8f;
    return ToScreen(list.object()).Bounds(Rect::Around({}, list.size * innerShare)).Contains(TouchPoint(object));
}

std::vector<Object*> FrontToBack(std::vector<Object*> objects) {
    if (objects.size() < 2) return objects;
    const std::vector<Placement> visuals = PlaceVisuals();
    std::ranges::stable_sort(objects, {}, [&visuals](const Object* object) {
        const auto isPart = [object](const Placement& placed) { return placed.visual->object().IsWithin(*object); };
        return std::find_if(visuals.rbegin(), visuals.rend(), isPart) - visuals.rbegin();
    });
    return objects;
}

}  // namespace harness
