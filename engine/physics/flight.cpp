/*
 * Moves flight bodies under one shared gravity, and finds volumes by testing capsules against each
 * other. Volumes join a list in the run's state when enabled and leave it when disabled;
 * Overlapping goes through that list for the queries and for ReportTriggers alike. ReportTriggers
 * tells newcomers by comparing what it finds with the `inside_` kept from its last call, so it
 * belongs after the poses of a step are set.
 */
#include "engine/physics/flight.h"

#include <utility>

#include "engine/core/run_state.h"
#include "engine/core/time.h"

namespace engine {
namespace {

struct FlightState {
    Vec3 gravity = Flight::earthGravity;
    std::vector<Volume*> volumes;  // the running ones
};

/// All points within `radius` of a segment. Spheres and rays are capsules too.
struct Capsule {
    Vec3 start;
    Vec3 along;  // to the other end
    float radius;

    Vec3 At(float share) const { return start + along * share; }

    /// How far along the segment the point nearest to `point` lies, from 0 to 1.
    float ShareNearest(Vec3 point) const {
        const float square = glm::dot(along, along);
        // A sphere has no length, and 0 / 0 would give NaN. With `along` (4, 0, 0) from the
        // origin, the point (3, 1, 0) gives 12 / 16 = 0.75.
        return square == 0 ? 0 : Clamp01(glm::dot(point - start, along) / square);
    }

    /// The same for the point nearest to another segment: from where the two lines pass each other, to there and back.
    float ShareNearest(const Capsule& other) const {
        const Vec3 normal = glm::cross(along, other.along);
        const float square = glm::dot(normal, normal);
        // Parallel segments, and spheres, have no normal; they begin from the start, and the trip
        // there and back still finds a nearest point. For (4, 0, 0) from the origin and (0, 2, 0)
        // from (1, -1, 0), this is 2 * 8 / 64 = 0.25, the crossing at x = 1.
        const float passing = square == 0 ? 0 : glm::dot(glm::cross(other.start - start, other.along), normal) / square;
        return ShareNearest(other.At(other.ShareNearest(At(Clamp01(passing)))));
    }

    bool Overlaps(const Capsule& other) const {
        const Vec3 nearest = At(ShareNearest(other));
        return glm::distance(nearest, other.At(other.ShareNearest(nearest))) <= radius + other.radius;
    }
};

Capsule ShapeOf(const Volume& volume) {
    // The object stands at the middle: at x = 10 with length 4 along x, the segment runs from 8 to
    // 12.
    const Vec3 along = volume.length == 0 ? Vec3{0} : Vec3{volume.object().Right() * volume.length, 0};
    return {volume.object().position() - along / 2.0f, along, volume.radius};
}

std::vector<Volume*> Overlapping(const Capsule& shape, LayerMask layers = LayerMask::All()) {
    std::vector<Volume*> found;
    for (Volume* volume : RunState<FlightState>().volumes) {
        if (volume->trigger || !layers.Has(volume->object().layer())) continue;
        if (shape.Overlaps(ShapeOf(*volume))) found.push_back(volume);
    }
    return found;
}

}  // namespace

void FlightBody::AddForce(Vec3 force) {
    AddImpulse(force * Time::step);
}

void FlightBody::AddTorque(float torque) {
    AddTorqueImpulse(torque * Time::step);
}

void FlightBody::OnStep() {
    // Velocity changes before position, so a body at rest already falls in its first step.
    velocity += Flight::Gravity() * Time::step;
    object().SetPosition(object().position() + velocity * Time::step);
    object().Rotate(spin * Time::step);
}

void Volume::OnEnable() {
    RunState<FlightState>().volumes.push_back(this);
}

void Volume::OnDisable() {
    std::vector<Volume*>& volumes = RunState<FlightState>().volumes;
    std::erase(volumes, this);
    inside_.clear();
    // Forgotten by the others, a volume that is enabled again inside a trigger counts as new.
    for (Volume* other : volumes) std::erase(other->inside_, Ref(*this));
}

Vec3 Flight::Gravity() {
    return RunState<FlightState>().gravity;
}

void Flight::SetGravity(Vec3 gravity) {
    RunState<FlightState>().gravity = gravity;
}

std::vector<Volume*> Flight::OverlapSphere(Vec3 centre, float radius) {
    return Overlapping({centre, Vec3{0}, radius});
}

Ref<Volume> Flight::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers) {
    if (direction == Vec3{0}) return nullptr;
    const Capsule ray{origin, glm::normalize(direction) * length, 0};
    const std::vector<Volume*> met = Overlapping(ray, layers);
    if (met.empty()) return nullptr;
    // Ordered by axis, not by surface: a sphere of radius 1 centred 8 along the ray comes before
    // one of radius 5 centred at 10, though the ray enters the larger at 5.
    return std::ranges::min(met, {}, [&ray](const Volume* volume) { return ray.ShareNearest(ShapeOf(*volume)); });
}

void Flight::ReportTriggers() {
    const std::vector<Volume*> volumes = RunState<FlightState>().volumes;  // a handler may change the list
    for (Volume* trigger : volumes) {
        if (!trigger->trigger || !trigger->running()) continue;
        const std::vector<Volume*> inside = Overlapping(ShapeOf(*trigger));
        // The new list is stored before any handler runs, so that a volume disabled by a handler
        // is struck from it by OnDisable.
        const std::vector<Ref<Volume>> before = std::exchange(trigger->inside_, {inside.begin(), inside.end()});
        for (Volume* other : inside) {
            const bool isNew = std::ranges::find(before, Ref(*other)) == before.end();
            // Asked again for each volume, as an earlier handler may have stopped either one.
            if (isNew && trigger->running() && other->running())
                trigger->Guard([&] { trigger->entered.Raise(*other); });
        }
    }
}

}  // namespace engine
