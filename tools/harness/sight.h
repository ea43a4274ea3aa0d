// What a player can see of the running app, and where a finger would go.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine {
class ScrollView;
}

namespace harness {

/// The active objects of every scene, the persistent ones and the platform's, in tree order.
std::vector<engine::Object*> ActiveObjects();

/// A widget that reacts, or anything with a collider or a volume that a point test or a ray would find.
bool IsClickable(const engine::Object& object);

/// The screen point at which to touch the object.
engine::Vec2 TouchPoint(const engine::Object& object);

/// Whether the object lies well inside the list's window.
bool IsInView(const engine::Object& object, const engine::ScrollView& list);

/// Sorted by the foremost thing that each shows.
std::vector<engine::Object*> FrontToBack(std::vector<engine::Object*> objects);

}  // namespace harness
