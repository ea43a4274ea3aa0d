// The settings of 2D physics, which last for the run, and its queries.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec2 point;
    Vec2 normal;
    float distance;
};

class Physics {
public:
    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);

    /// Colliders on layers that do not meet pass through each other unreported. At first all layers meet.
    static void IgnoreLayers(Layer a, Layer b, bool ignore = true);
    static bool LayersMeet(Layer a, Layer b);
    /// The same for one pair of colliders, until either is disabled.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);

    // Queries see the poses of this moment, triggers included. A point on an outline is inside it, but shapes that
    // merely touch do not overlap. Lists come nearest in depth first, then in the order of enabling.

    static Ref<Collider> OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());
    static std::vector<Collider*> OverlapPointAll(Vec2 point, LayerMask layers = LayerMask::All());
    static std::vector<Collider*> OverlapArea(const Rect& area, LayerMask layers = LayerMask::All());
    static std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers = LayerMask::All());

    /// The first hit within `length`. A ray that starts inside a collider hits it at distance 0, so that feet which
    /// have sunk in a little still find the ground; leave the caster's own layer out of the mask.
    static std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float length,
                                         LayerMask layers = LayerMask::All());
};

}  // namespace engine
