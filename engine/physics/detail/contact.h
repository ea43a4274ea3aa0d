// A contact between two colliders. Private to physics/.
#pragma once

#include <map>
#include <tuple>

#include "engine/physics/collider.h"

namespace engine {

struct Contact {
    Ref<Collider> a;
    Ref<Collider> b;
    bool solid = false;
    Vec2 normal{0};  // from a towards b
    Vec2 point{0};
};

/// By the two colliders' serials, the lower first, and by whether the contact is solid.
using ContactSet = std::map<std::tuple<std::uint64_t, std::uint64_t, bool>, Contact>;

}  // namespace engine
