/*
 * Passes the settings and queries of 2D physics on to the run's PhysicsWorld. Area queries turn
 * their argument into a Convex and share Overlapping, while point and ray queries reach the world
 * directly.
 */
#include "engine/physics/physics.h"

#include "engine/core/run_state.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

std::vector<Collider*> Overlapping(const Convex& shape, LayerMask layers) {
    // The bounds only narrow the search; the test on each piece decides.
    return RunState<PhysicsWorld>().Find(shape.Bounds(), layers,
                                         [&shape](const Convex& piece) { return piece.Overlaps(shape); });
}

}  // namespace

Vec2 Physics::Gravity() {
    return RunState<PhysicsWorld>().gravity;
}

void Physics::SetGravity(Vec2 gravity) {
    RunState<PhysicsWorld>().gravity = gravity;
}

void Physics::IgnoreLayers(Layer a, Layer b, bool ignore) {
    auto& ignored = RunState<PhysicsWorld>().ignoredLayers;
    // Both halves are kept alike, so that one lookup in either order answers for the pair.
    ignored[a.index()][b.index()] = ignore;
    ignored[b.index()][a.index()] = ignore;
}

bool Physics::LayersMeet(Layer a, Layer b) {
    return !RunState<PhysicsWorld>().ignoredLayers[a.index()][b.index()];
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // Each collider lists the other, and Meet ignores the pair only while both lists agree.
    // Disabling one clears its list, which ends the agreement.
    PhysicsWorld::SetIgnored(a, b, ignore);
    PhysicsWorld::SetIgnored(b, a, ignore);
}

Ref<Collider> Physics::OverlapPoint(Vec2 point, LayerMask layers) {
    const std::vector<Collider*> all = OverlapPointAll(point, layers);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> Physics::OverlapPointAll(Vec2 point, LayerMask layers) {
    return RunState<PhysicsWorld>().Find({point, point}, layers,
                                         [point](const Convex& piece) { return piece.Contains(point); });
}

std::vector<Collider*> Physics::OverlapArea(const Rect& area, LayerMask layers) {
    return Overlapping(Convex::Box(Rect::Between(area.min, area.max)), layers);
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    return Overlapping(Convex::Circle(centre, radius), layers);
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    // An infinite length times a zero component of the direction would put NaN into the end point
    // that Cast works out.
    constexpr float longest = 1e6f;
    if (direction == Vec2{0}) return std::nullopt;
    return RunState<PhysicsWorld>().Cast(origin, glm::normalize(direction), std::min(length, longest), layers);
}

}  // namespace engine
