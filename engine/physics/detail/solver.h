// Moves the dynamic bodies, in a Box2D world that mirrors ours. Private to physics/.
//
// Box2D keeps nothing that a game can change: bodies are copied in before each step, and each contact is judged
// afresh as it is about to be solved.
#pragma once

#include <box2d/box2d.h>

#include <unordered_map>

#include "engine/physics/physics_world.h"

namespace engine {

class Solver : private b2ContactListener {
public:
    explicit Solver(PhysicsWorld& physics);

    /// Follows a collider that has just been brought up to date.
    void Place(Collider& collider);
    void Remove(const Collider& collider);
    void Remove(const Body& body);

    void Step(const std::vector<Body*>& bodies);
    /// Gives the dynamic bodies their new poses and velocities.
    void WriteBack(std::vector<Body*> bodies);

private:
    /// A collider as Box2D has it: a fixture for each piece.
    struct Mirror {
        b2Body* holder = nullptr;
        bool ownsHolder = false;     // the collider has no body
        std::vector<Convex> pieces;  // in the holder's space
        std::vector<b2Fixture*> fixtures;
    };

    b2Body& NewHolder(const Object& object);
    b2Body& HolderOf(const Body& body);
    void CopyIn(Body& body);

    void PreSolve(b2Contact* contact, const b2Manifold*) override;
    const Convex& PieceOf(b2Fixture& fixture) const;
    bool IsAtSeam(b2Contact& contact, const b2WorldManifold& manifold) const;
    /// Whether solid scenery other than `piece` juts out at that spot of it, and would stop `mover`.
    bool IsCovered(const Convex& piece, Vec2 spot, Vec2 outward, const Collider& mover) const;

    PhysicsWorld& physics_;
    b2World world_{{0, 0}};
    // Never gone through in their own order, which depends on addresses.
    std::unordered_map<const Collider*, Mirror> mirrors_;
    std::unordered_map<const Body*, b2Body*> holders_;
};

}  // namespace engine
