// Flight in three dimensions: bodies that fall and spin and never bounce, and the volumes by which they are found.
// It shares nothing with 2D physics but the steps.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace engine {

/// A body of mass 1. Objects turn only about z, so that is its one axis of spin.
class FlightBody : public Component {
public:
    Vec3 velocity{0};  // in the world, units per second
    float spin = 0;    // degrees per second
    float inertia = 1;

    /// These change the motion at once.
    void AddImpulse(Vec3 impulse) { velocity += impulse; }
    void AddTorqueImpulse(float impulse) { spin += glm::degrees(impulse / inertia); }
    /// These push for the length of one step.
    void AddForce(Vec3 force);
    void AddTorque(float torque);

private:
    void OnStep() override;
};

/// A sphere round its object, or a capsule along the object's x axis. It does not follow scale.
class Volume : public Component {
public:
    float radius;
    float length;  // between the centres of the two ends
    bool trigger = false;
    /// A trigger raises this after each step for every volume that has come into it and is no trigger itself.
    Event<Volume&> entered;

    explicit Volume(float volumeRadius, float capsuleLength = 0) : radius(volumeRadius), length(capsuleLength) {}

private:
    friend class Flight;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<Volume>> inside_;
};

/// The gravity, which lasts for the run, and the queries. They see the poses of this moment, and no triggers.
class Flight {
public:
    static constexpr Vec3 earthGravity{0, -9.81f, 0};

    static Vec3 Gravity();
    static void SetGravity(Vec3 gravity);

    static std::vector<Volume*> OverlapSphere(Vec3 centre, float radius);
    /// Of the volumes that the ray meets within `length`, the one whose axis it passes first.
    static Ref<Volume> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask layers = LayerMask::All());

    /// For the frame loop.
    static void ReportTriggers();
};

}  // namespace engine
