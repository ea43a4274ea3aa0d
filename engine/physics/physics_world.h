// Keeps the run's colliders and bodies, steps them, and reports their contacts. Games use physics.h.
#pragma once

#include <bitset>
#include <deque>
#include <memory>

#include "engine/physics/detail/collider_index.h"
#include "engine/physics/detail/contact.h"
#include "engine/physics/physics.h"

namespace engine {

class Solver;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    Vec2 gravity{0, -9.81f};
    std::array<std::bitset<Layer::limit>, Layer::limit> ignoredLayers;

    // For the frame loop: the two halves of a step.
    void MoveBodies();
    void ReportContacts();

    // For Collider and Body.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(Collider& collider);
    void Add(Body& body);
    void Remove(Body& body);

    // For Physics.
    static void SetIgnored(Collider& collider, Collider& other, bool ignore);
    /// The colliders near the area that have a piece which passes the test, in the order of a query.
    std::vector<Collider*> Find(const Rect& area, LayerMask layers, const std::function<bool(const Convex&)>& test);
    std::optional<RayHit> Cast(Vec2 origin, Vec2 direction, float length, LayerMask layers);

    // For the solver.
    const ColliderIndex& index() const { return index_; }
    /// Whether the two may have a contact at all.
    bool Meet(const Collider& a, const Collider& b) const;
    /// Notes a contact of this step.
    void Touch(const Contact& contact);

private:
    struct Report {
        Collider& a;  // good even if a hook destroys them, as a report never outlasts its frame
        Collider& b;
        Contact contact;
        bool entry;
    };

    /// Brings the stale colliders up to date.
    void Refresh();
    void MarkStaleBelow(Object& object);
    void SolveDynamicBodies();
    void FindTriggerContacts();
    void Queue(const Contact& contact, bool entry);
    void Deliver();
    static void Tell(Object& listener, const Report& report, const Collision& collision);

    std::uint64_t lastSerial_ = 0;
    std::map<std::uint64_t, Collider*> colliders_;  // by serial
    std::map<std::uint64_t, Collider*> carried_;    // those of them that have a body
    std::vector<Collider*> stale_;
    ColliderIndex index_;
    std::vector<Body*> bodies_;
    std::unique_ptr<Solver> solver_;  // only while there is a dynamic body

    ContactSet found_;    // in this step
    ContactSet entered_;  // reported, and not yet ended
    std::deque<Report> reports_;
    bool delivering_ = false;
};

}  // namespace engine
