// Colliders: the shapes that contacts and queries go by. Each follows its object's pose and scale, and belongs to the
// nearest Body at or above it. One with no body costs nothing while it lies still.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/physics/convex.h"

namespace engine {

class Body;

/// Two colliders that are not triggers touch, and at least one has a dynamic body.
struct Collision {
    Collider& other;
    Collider& own;
    Vec2 normal;  // from the other towards the own: up, for what lands on a floor
    Vec2 point;
};

/// It takes part from its enable hook on. Disabling it ends its contacts there and then, with their exit hooks.
class Collider : public Component {
public:
    /// Stops nothing, and reports whatever it overlaps so long as one of the two has a body.
    bool trigger = false;
    float friction = 0.4f;  // a contact has the geometric mean of the two
    float bounce = 0;       // the share of the speed that is kept; a contact has the greater of the two

    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    /// The upright rectangle round it in the world.
    Rect Bounds() const;
    /// The nearest running body at or above it.
    Ref<Body> FindBody() const;

protected:
    Collider(std::vector<Convex> outline, Vec2 offset) : outline_(std::move(outline)), offset_(offset) {}
    void SetOutline(const Convex& outline);

private:
    friend class ColliderIndex;
    friend class PhysicsWorld;
    friend class Solver;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    /// From the outline's space to the world.
    Affine Placement() const { return object().toWorld() * Affine{.origin = offset_}; }

    std::vector<Convex> outline_;
    Vec2 offset_;
    std::vector<Ref<Collider>> ignored_;  // a pair is ignored while each lists the other

    // While it takes part. The last three are good unless it is stale.
    std::uint64_t serial_ = 0;  // rises in enabling order; 0 when it takes no part
    int treeNode_ = -1;
    bool stale_ = false;
    std::vector<Convex> pieces_;  // the outline in the world, without what has shrunk to nothing
    Rect bounds_;
    Ref<Body> body_;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size, Vec2 offset = {});

    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);

private:
    Vec2 size_;
};

/// Under an uneven scale it follows the larger.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius, Vec2 offset = {});

    float radius() const { return radius_; }

private:
    float radius_;
};

class PolygonCollider : public Collider {
public:
    /// Throws unless the points, either way round, are the 3 to 8 corners of a convex polygon. Make any other shape
    /// of several colliders.
    explicit PolygonCollider(const std::vector<Vec2>& points);
};

/// An open line through the points, solid from both sides.
class EdgeCollider : public Collider {
public:
    explicit EdgeCollider(const std::vector<Vec2>& points);
};

}  // namespace engine
