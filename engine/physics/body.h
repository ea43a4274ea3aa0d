// Bodies: what physics steps move, and what makes colliders report their contacts.
#pragma once

#include "engine/core/object.h"

namespace engine {

enum class BodyType {
    dynamic,    // moved by gravity, forces and what it hits
    kinematic,  // moved by its velocity alone; nothing stops it
    fixed,      // static: not moved by physics
};

/// Every field can be changed at any time, and so can the object's pose. Bodies never sleep.
class Body : public Component {
public:
    explicit Body(BodyType bodyType = BodyType::dynamic) : type(bodyType) {}

    BodyType type;
    Vec2 velocity{0};           // in the world, units per second
    float angularVelocity = 0;  // degrees per second
    float gravityScale = 1;
    float mass = 1;  // whatever its shape
    float drag = 0;  // about the share of its speed that it loses in a second
    bool fixedRotation = false;
    /// Keeps it from passing through other dynamic bodies at speed. It never passes through the other kinds.
    bool continuous = false;

    // Only a dynamic body heeds these.

    /// Pushes for the length of the next step.
    void AddForce(Vec2 force);
    /// Changes the velocity at once.
    void AddImpulse(Vec2 impulse);

private:
    friend class PhysicsWorld;
    friend class Solver;

    void OnEnable() override;
    void OnDisable() override;
    float SafeMass() const { return std::max(mass, 1e-4f); }

    Vec2 force_{0};
};

/// Pushes its object's body in every step.
class ConstantForce : public Component {
public:
    explicit ConstantForce(Vec2 worldForce = {}) : force(worldForce) {}

    Vec2 force;

private:
    void OnStep() override { object().Get<Body>()->AddForce(force); }
};

}  // namespace engine
