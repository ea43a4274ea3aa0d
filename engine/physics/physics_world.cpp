/*
 * Keeps colliders by serial and brings them up to date lazily: changes put them on `stale_`, and
 * Refresh works that off before a query or a step reads them. MoveBodies runs the solver and
 * glides the kinematic bodies, while contacts of the step gather in `found_`. ReportContacts then
 * compares `found_` with `entered_` to tell entries from exits. Reports go through one queue,
 * because hooks may disable colliders and so cause further reports while others are being
 * delivered.
 */
#include "engine/physics/physics_world.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/detail/solver.h"

namespace engine {
namespace {

bool AnyOverlap(const std::vector<Convex>& pieces, const std::vector<Convex>& others) {
    return std::ranges::any_of(pieces, [&others](const Convex& piece) {
        return std::ranges::any_of(others, [&piece](const Convex& other) { return piece.Overlaps(other); });
    });
}

void StopIfRunaway(Body& body) {
    // One NaN or infinity spoils the whole sum, and opposite infinities add up to NaN, so a single
    // test covers all three numbers.
    if (std::isfinite(body.velocity.x + body.velocity.y + body.angularVelocity)) return;
    LogError("the velocity of \"{}\" is not a number", body.object().Path());
    body.velocity = {};
    body.angularVelocity = 0;
}

void Glide(Body& body) {
    if (body.velocity != Vec2{0}) body.object().Translate(body.velocity * Time::step);
    if (body.angularVelocity != 0 && !body.fixedRotation) {
        body.object().SetRotation(body.object().rotation() + body.angularVelocity * Time::step);
    }
}

}  // namespace

// Defined here because the unique_ptr needs the complete Solver, which the header only declares.
PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

// Who takes part.

void PhysicsWorld::Add(Collider& collider) {
    // Serials start at 1 and only grow, so 0 marks a collider that takes no part, and map order is
    // the order of enabling.
    collider.serial_ = ++lastSerial_;
    colliders_[collider.serial_] = &collider;
    MarkStale(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    // The maps are keyed by serial, so they are cleared before it becomes 0. From then on
    // MarkStale passes the collider over.
    colliders_.erase(collider.serial_);
    carried_.erase(collider.serial_);
    collider.serial_ = 0;
    collider.ignored_.clear();
    if (std::exchange(collider.stale_, false)) std::erase(stale_, &collider);
    index_.Remove(collider);
    if (solver_) solver_->Remove(collider);

    const auto involves = [&](const auto& entry) { return entry.second.a == collider || entry.second.b == collider; };
    for (const auto& entry : entered_) {
        if (involves(entry)) Queue(entry.second, false);
    }
    // Both sets are purged before any hook runs: the exit cannot be queued twice, and
    // ReportContacts cannot enter a contact of a collider that is gone. Called from within a hook,
    // Deliver returns at once and leaves the exits to the outer loop.
    std::erase_if(entered_, involves);
    std::erase_if(found_, involves);
    Deliver();
}

void PhysicsWorld::Add(Body& body) {
    bodies_.push_back(&body);
    // Colliders further down may now belong to this body; Refresh looks their owner up again.
    MarkStaleBelow(body.object());
}

void PhysicsWorld::Remove(Body& body) {
    std::erase(bodies_, &body);
    MarkStaleBelow(body.object());
    if (solver_) solver_->Remove(body);
    if (bodies_.empty()) solver_.reset();
}

void PhysicsWorld::MarkStale(Collider& collider) {
    // The flag keeps a collider from being listed twice, however often it changes between
    // refreshes.
    if (collider.serial_ != 0 && !std::exchange(collider.stale_, true)) stale_.push_back(&collider);
}

void PhysicsWorld::MarkStaleBelow(Object& object) {
    for (Collider* collider : object.GetAllBelow<Collider>()) MarkStale(*collider);
}

void PhysicsWorld::Refresh() {
    // Nothing called in this loop may mark a collider stale, as growing the vector would
    // invalidate the iteration.
    for (Collider* collider : stale_) {
        collider->stale_ = false;
        collider->body_ = collider->FindBody();
        if (collider->body_) {
            carried_[collider->serial_] = collider;
        } else {
            carried_.erase(collider->serial_);
        }
        index_.Place(*collider);
        if (solver_) solver_->Place(*collider);
    }
    stale_.clear();
}

void PhysicsWorld::SetIgnored(Collider& collider, Collider& other, bool ignore) {
    // Dropping the old entry first, along with those of destroyed colliders, keeps a repeated call
    // from listing the pair twice.
    std::erase_if(collider.ignored_, [&other](const Ref<Collider>& listed) { return !listed || listed == other; });
    if (ignore) collider.ignored_.emplace_back(other);
}

bool PhysicsWorld::Meet(const Collider& a, const Collider& b) const {
    const auto lists = [](const Collider& collider, const Collider& other) {
        return std::ranges::find(collider.ignored_, &other, &Ref<Collider>::get) != collider.ignored_.end();
    };
    // Two colliders without a body compare equal here as well, both being null, so scenery never
    // meets scenery.
    return a.body_ != b.body_ && !ignoredLayers[a.object().layer().index()][b.object().layer().index()] &&
           !(lists(a, b) && lists(b, a));
}

// Queries.

std::vector<Collider*> PhysicsWorld::Find(const Rect& area, LayerMask layers,
                                          const std::function<bool(const Convex&)>& test) {
    Refresh();
    std::vector<Collider*> found;
    index_.Near(area, [&](Collider& collider) {
        if (!layers.Has(collider.object().layer())) return;
        if (std::ranges::any_of(collider.pieces_, std::cref(test))) found.push_back(&collider);
    });
    std::ranges::sort(found, {}, [](const Collider* collider) {
        // Serials are unique, so equal depths still give one fixed order, whatever order the index
        // yields.
        return std::pair{collider->object().position().z, collider->serial_};
    });
    return found;
}

std::optional<RayHit> PhysicsWorld::Cast(Vec2 origin, Vec2 direction, float length, LayerMask layers) {
    const Rect area = Rect::Between(origin, origin + direction * length);
    std::optional<RayHit> first;
    for (Collider* collider : Find(area, layers, [](const Convex&) { return true; })) {
        for (const Convex& piece : collider->pieces_) {
            const std::optional<Convex::Entry> entry = piece.Cast(origin, direction);
            // `>=` lets the earlier collider win a tie: if a ray starts inside two, both at
            // distance 0, the one with the lower z is returned. Distances compare with `length`
            // only because `direction` has length 1.
            if (!entry || entry->distance > length || (first && entry->distance >= first->distance)) continue;
            first = {collider, origin + direction * entry->distance, entry->normal, entry->distance};
        }
    }
    return first;
}

// A step.

void PhysicsWorld::MoveBodies() {
    for (Body* body : bodies_) StopIfRunaway(*body);
    SolveDynamicBodies();
    for (Body* body : bodies_) {
        // Forces last for one step, so they are cleared once the solver has had them.
        body->force_ = {};
        if (body->type == BodyType::kinematic) Glide(*body);
    }
    if (solver_) solver_->WriteBack(bodies_);
}

void PhysicsWorld::SolveDynamicBodies() {
    if (std::ranges::find(bodies_, BodyType::dynamic, &Body::type) == bodies_.end()) {
        solver_.reset();
        return;
    }
    if (!solver_) {
        solver_ = std::make_unique<Solver>(*this);
        // A new solver knows no colliders; marking them all makes the Refresh below place each one
        // in it.
        for (const auto& [serial, collider] : colliders_) MarkStale(*collider);
    }
    Refresh();
    solver_->Step(bodies_);
}

void PhysicsWorld::Touch(const Contact& contact) {
    // Serials 7 and 3 give the key 3, 7 whichever comes first, so a pair has one entry for solid
    // contact and one for triggers. The first contact noted for a key stays.
    const auto [low, high] = std::minmax(contact.a->serial_, contact.b->serial_);
    found_.try_emplace({low, high, contact.solid}, contact);
}

void PhysicsWorld::FindTriggerContacts() {
    // Meet needs two different owners, so without bodies there can be no contact.
    if (bodies_.empty()) return;
    Refresh();
    for (const auto& entry : carried_) {
        Collider& own = *entry.second;
        index_.Near(own.bounds_, [&](Collider& other) {
            // A pair that both have bodies turns up twice: 3 and 7 are handled from 3 and skipped
            // from 7. A collider without a body is not in `carried_`, so it is handled from the
            // other side whatever its serial.
            const bool seenFromOther = other.body_ && other.serial_ < own.serial_;
            if (seenFromOther || !(own.trigger || other.trigger) || !own.bounds_.Overlaps(other.bounds_)) return;
            if (Meet(own, other) && AnyOverlap(own.pieces_, other.pieces_)) Touch({own, other});
        });
    }
}

void PhysicsWorld::ReportContacts() {
    FindTriggerContacts();

    const auto ended = [this](const auto& entry) { return !found_.contains(entry.first); };
    for (const auto& entry : entered_) {
        if (ended(entry)) Queue(entry.second, false);
    }
    // Erased before delivery, or a hook that disables one of the two would have Remove queue the
    // same exit again.
    std::erase_if(entered_, ended);
    Deliver();

    // One at a time: a hook that disables a collider takes its other contacts out of those found.
    while (!found_.empty()) {
        // If the contact is already entered, the insertion fails and the older one stays, so an
        // exit later carries the point and normal of the entry.
        const auto [place, isNew, known] = entered_.insert(found_.extract(found_.begin()));
        if (isNew) Queue(place->second, true);
        Deliver();
    }
}

// The hooks.

void PhysicsWorld::Queue(const Contact& contact, bool entry) {
    reports_.push_back({*contact.a, *contact.b, contact, entry});
}

// An exit that a hook causes waits its turn, so that both sides hear of an entry before either hears of its end.
void PhysicsWorld::Deliver() {
    if (std::exchange(delivering_, true)) return;
    // The report is popped only after both sides have heard it. Hooks may queue more meanwhile,
    // since push_back on a deque leaves references to its elements valid.
    for (; !reports_.empty(); reports_.pop_front()) {
        const Report& report = reports_.front();
        const Contact& contact = report.contact;
        const Collision sides[] = {{report.b, report.a, -contact.normal, contact.point},
                                   {report.a, report.b, contact.normal, contact.point}};
        for (const Collision& side : sides) {
            Object& object = side.own.object();
            if (object.dying()) continue;
            // Looked up before the hooks run, as they may change the hierarchy, and held as a Ref,
            // so that it can be tested afterwards.
            const Ref<Body> body = side.own.FindBody();
            Tell(object, report, side);
            if (body && &body->object() != &object) Tell(body->object(), report, side);
        }
    }
    delivering_ = false;
}

void PhysicsWorld::Tell(Object& listener, const Report& report, const Collision& collision) {
    // The count is taken once, so components added by a hook do not hear this report; `active` is
    // asked each time, so a hook that switches the object off silences the rest.
    for (int i = 0, count = listener.componentCount(); i < count && listener.active(); ++i) {
        Component& component = listener.component(i);
        if (!component.created_) continue;
        component.Guard([&] {
            if (report.contact.solid) {
                report.entry ? component.OnCollisionEnter(collision) : component.OnCollisionExit(collision);
            } else {
                report.entry ? component.OnTriggerEnter(collision.other) : component.OnTriggerExit(collision.other);
            }
        });
    }
}

}  // namespace engine
