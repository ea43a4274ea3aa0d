/*
 * Checks and builds the outlines of the collider kinds, and tells the physics world when a
 * collider comes, goes or changes. A new offset, outline or pose takes one path, OnMoved, which
 * marks the collider stale. Bounds and FindBody work from the outline and the tree at each call,
 * so they hold for a stale collider too.
 */
#include "engine/physics/collider.h"

#include <stdexcept>

#include "engine/core/run_state.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

Convex BoxOutline(Vec2 size) {
    // The signs are dropped, so a size of (-2, 1) gives the same box as (2, 1).
    return Convex::Box(Rect::Around({}, glm::abs(size)));
}

bool IsConvex(const Convex& polygon) {
    for (int i = 0; i < polygon.count; ++i) {
        const Vec2 inward = Perpendicular(polygon.Side(i));
        // In (0, 0), (2, 0), (1, 0.5), (0, 2) the side into the dent puts the last corner at -1,
        // so outside.
        const auto isOutside = [&](Vec2 corner) { return glm::dot(corner - polygon.points[i], inward) < -1e-6f; };
        if (inward == Vec2{0} || std::ranges::any_of(polygon.corners(), isOutside)) return false;
    }
    return true;
}

Convex PolygonOutline(const std::vector<Vec2>& points) {
    Convex polygon{.count = static_cast<int>(points.size())};
    // Checked before the copy, as there is room for only 8 points.
    if (polygon.count < 3 || polygon.count > Convex::pointLimit) {
        throw std::invalid_argument("a polygon collider has 3 to 8 corners");
    }
    std::ranges::copy(points, polygon.points.begin());
    // A clockwise list is turned round first, as IsConvex takes the left of each side for the
    // inside.
    if (polygon.Area() < 0) std::ranges::reverse_copy(points, polygon.points.begin());
    if (!IsConvex(polygon)) throw std::invalid_argument("a polygon collider must be convex, with no corner twice");
    return polygon;
}

std::vector<Convex> EdgeOutline(const std::vector<Vec2>& points) {
    std::vector<Convex> segments;
    for (std::size_t i = 1; i < points.size(); ++i) segments.push_back(Convex::Segment(points[i - 1], points[i]));
    return segments;
}

}  // namespace

void Collider::SetOffset(Vec2 offset) {
    offset_ = offset;
    OnMoved();
}

void Collider::SetOutline(const Convex& outline) {
    outline_ = {outline};
    OnMoved();
}

Rect Collider::Bounds() const {
    const Affine placement = Placement();
    std::optional<Rect> all;
    for (const Convex& piece : outline_) {
        const Rect bounds = piece.Mapped(placement).Bounds();
        all = all.value_or(bounds).Union(bounds);
    }
    // An outline without pieces gives an empty rectangle at the collider's origin.
    return all.value_or(Rect::Around(placement.origin, {}));
}

Ref<Body> Collider::FindBody() const {
    for (Ref<Object> holder = object(); holder; holder = holder->parent()) {
        // A body that is not running is passed over, and the search goes on above it.
        const Ref<Body> body = holder->Get<Body>();
        if (body && body->running()) return body;
    }
    return nullptr;
}

void Collider::OnEnable() {
    object().ReportMoves();
    RunState<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    RunState<PhysicsWorld>().Remove(*this);
}

void Collider::OnMoved() {
    RunState<PhysicsWorld>().MarkStale(*this);
}

BoxCollider::BoxCollider(Vec2 size, Vec2 offset) : Collider({BoxOutline(size)}, offset), size_(size) {}

void BoxCollider::SetSize(Vec2 size) {
    size_ = size;
    SetOutline(BoxOutline(size));
}

CircleCollider::CircleCollider(float radius, Vec2 offset)
    : Collider({Convex::Circle({}, radius)}, offset), radius_(radius) {}

PolygonCollider::PolygonCollider(const std::vector<Vec2>& points) : Collider({PolygonOutline(points)}, {}) {}

EdgeCollider::EdgeCollider(const std::vector<Vec2>& points) : Collider(EdgeOutline(points), {}) {}

}  // namespace engine
