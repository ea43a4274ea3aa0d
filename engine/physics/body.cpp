/*
 * Gathers forces for the next step, changes velocities at once, and keeps a body in the physics
 * world only between its enable and disable hooks.
 */
#include "engine/physics/body.h"

#include "engine/core/run_state.h"
#include "engine/physics/physics_world.h"

namespace engine {

void Body::AddForce(Vec2 force) {
    if (type == BodyType::dynamic && enabled()) force_ += force;
}

void Body::AddImpulse(Vec2 impulse) {
    if (type == BodyType::dynamic) velocity += impulse / SafeMass();
}

void Body::OnEnable() {
    RunState<PhysicsWorld>().Add(*this);
}

void Body::OnDisable() {
    force_ = {};
    RunState<PhysicsWorld>().Remove(*this);
}

}  // namespace engine
