/*
 * Mirrors bodies and colliders into a Box2D world, runs its steps and carries the results back. A
 * collider's pieces become fixtures on a holder, which is the Box2D body of its Body, or one of
 * its own if it has none. Step copies the bodies in and lets Box2D run, which calls PreSolve for
 * touching pairs to drop a contact or to tune and report it. WriteBack then gives the dynamic
 * bodies their new poses and velocities. Place needs the collider's pieces and body to be up to
 * date.
 */
#include "engine/physics/detail/solver.h"

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 12;  // enough to undo in one step most of a move by the transform into a wall

Collider& ColliderOf(b2Fixture& fixture) {
    // Place stores the collider's address in its fixtures, so a collider must not go away while it
    // has them.
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

bool IsDynamic(const b2Fixture& fixture) {
    return fixture.GetBody()->GetType() == b2_dynamicBody;
}

/// The multiple of gravity that pulls on it.
float PullOn(const b2Fixture& fixture) {
    return IsDynamic(fixture) ? std::abs(fixture.GetBody()->GetGravityScale()) : 0;
}

int TreeDepth(const Object& object) {
    return object.parent() ? 1 + TreeDepth(*object.parent()) : 0;
}

void MoveTo(b2Body& holder, const Object& object) {
    holder.SetTransform(ToBox2d(object.position()), glm::radians(object.rotation()));
}

// The density is zero for every shape, as CopyIn sets the mass of the whole holder.
b2Fixture* AddFixture(b2Body& holder, const Convex& piece) {
    if (piece.count == 1) {
        b2CircleShape circle;
        circle.m_p = ToBox2d(piece.points[0]);
        circle.m_radius = piece.radius;
        return holder.CreateFixture(&circle, 0);
    }
    if (piece.count == 2) {
        b2EdgeShape edge;
        edge.SetTwoSided(ToBox2d(piece.points[0]), ToBox2d(piece.points[1]));
        return holder.CreateFixture(&edge, 0);
    }
    b2PolygonShape polygon;  // filled in by hand, as its Set welds the corners of a small one together and asserts
    polygon.m_count = piece.count;
    for (int i = 0; i < piece.count; ++i) {
        polygon.m_vertices[i] = ToBox2d(piece.points[i]);
        // The corners go counter-clockwise, so the perpendicular of a side points inwards and its
        // negative outwards.
        polygon.m_normals[i] = ToBox2d(-Perpendicular(piece.Side(i)));
        polygon.m_normals[i].Normalize();
        // The mean of the corners lies inside, which is not in general the centre of area;
        // ComputeMass works that out from the vertices.
        polygon.m_centroid += 1.0f / static_cast<float>(piece.count) * polygon.m_vertices[i];
    }
    return holder.CreateFixture(&polygon, 0);
}

/// Spreads the mass evenly over the body's solid shapes.
b2MassData SpreadMass(b2Body& holder, float mass) {
    b2MassData sum{0, {0, 0}, 0};
    for (b2Fixture* fixture = holder.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (ColliderOf(*fixture).trigger) continue;
        b2MassData part;
        // At a density of 1 the mass of a part is its area, and its inertia is about the holder's
        // origin. Edges have no area and add nothing.
        fixture->GetShape()->ComputeMass(&part, 1);
        sum = {sum.mass + part.mass, sum.center + part.mass * part.center, sum.I + part.I};
    }
    // Without any solid area there is nothing to divide by, so the mass sits at the holder's
    // origin.
    if (sum.mass == 0 || holder.IsFixedRotation()) return {mass, {0, 0}, mass};

    // Box2D takes the centre's share off the inertia again, and rounding must not leave it with none.
    const b2Vec2 centre = 1 / sum.mass * sum.center;
    // A 2 by 1 box centred on (1, 0) has area 2 and inertia 2.83, so a mass of 6 gets 8.5. Box2D
    // takes off 6 for the centre, which leaves 2.5.
    return {mass, centre, mass * std::max(sum.I / sum.mass, centre.LengthSquared() * 1.001f + 1e-6f)};
}

}  // namespace

Solver::Solver(PhysicsWorld& physics) : physics_(physics) {
    world_.SetAllowSleeping(false);
    world_.SetContactListener(this);
}

// Mirroring.

void Solver::Place(Collider& collider) {
    const Ref<Body> body = collider.body_;
    const Object& anchor = body ? body->object() : collider.object();
    // The pieces already have their scale in the world, and a holder has none, so only position
    // and rotation are taken out.
    const Affine toHolder = Affine::Of(anchor.position(), anchor.rotation(), Vec2{1}).Inverse();
    std::vector<Convex> pieces;
    for (const Convex& piece : collider.pieces_) pieces.push_back(piece.Mapped(toHolder));

    if (const auto known = mirrors_.find(&collider); known != mirrors_.end()) {
        const Mirror& mirror = known->second;
        const bool sameHolder = body ? mirror.holder == &HolderOf(*body) : mirror.ownsHolder;
        // A collider that moved along with its body has the same pieces relative to the holder.
        // Its fixtures stay, and with them the contacts that Box2D keeps from step to step.
        if (sameHolder && std::ranges::equal(pieces, mirror.pieces, &Convex::Matches)) {
            // A holder of its own has no Body for CopyIn to move it by, so it is moved here.
            if (!body) MoveTo(*mirror.holder, anchor);
            return;
        }
        Remove(collider);
    }

    Mirror& mirror = mirrors_[&collider] = {body ? &HolderOf(*body) : &NewHolder(anchor), !body, std::move(pieces)};
    // One fixture for each piece, in the same order: PieceOf finds a piece by its fixture's place
    // in the list.
    for (const Convex& piece : mirror.pieces) {
        mirror.fixtures.push_back(AddFixture(*mirror.holder, piece));
        mirror.fixtures.back()->GetUserData().pointer = reinterpret_cast<std::uintptr_t>(&collider);
    }
}

void Solver::Remove(const Collider& collider) {
    const auto known = mirrors_.extract(&collider);
    if (!known) return;
    const Mirror& mirror = known.mapped();
    for (b2Fixture* fixture : mirror.fixtures) mirror.holder->DestroyFixture(fixture);
    // A body's holder stays, as other colliders may have fixtures on it.
    if (mirror.ownsHolder) world_.DestroyBody(mirror.holder);
}

void Solver::Remove(const Body& body) {
    const auto known = holders_.extract(&body);
    if (!known) return;
    // Destroying the holder frees its fixtures, so the mirrors that point to them must go too.
    std::erase_if(mirrors_, [&known](const auto& entry) { return entry.second.holder == known.mapped(); });
    world_.DestroyBody(known.mapped());
}

b2Body& Solver::NewHolder(const Object& object) {
    const b2BodyDef definition;
    b2Body& holder = *world_.CreateBody(&definition);
    MoveTo(holder, object);
    return holder;
}

b2Body& Solver::HolderOf(const Body& body) {
    b2Body*& holder = holders_[&body];
    // A body gets its holder on first use, whether a collider or a step asks for it first.
    if (!holder) holder = &NewHolder(body.object());
    return *holder;
}

// A step.

void Solver::Step(const std::vector<Body*>& bodies) {
    for (Body* body : bodies) CopyIn(*body);
    world_.SetGravity(ToBox2d(physics_.gravity));
    world_.Step(Time::step, velocityIterations, positionIterations);
}

void Solver::CopyIn(Body& body) {
    // In the order of BodyType's values, which index it.
    constexpr b2BodyType types[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
    b2Body& holder = HolderOf(body);
    // The order counts. A change of type or of fixed rotation makes Box2D work out the mass anew,
    // so ours is set after them, and SpreadMass reads the fixed rotation. SetMassData can alter
    // the velocity when the centre shifts, so the velocities come last.
    holder.SetType(types[static_cast<int>(body.type)]);
    holder.SetFixedRotation(body.fixedRotation);
    holder.SetBullet(body.continuous);
    holder.SetGravityScale(body.gravityScale);
    holder.SetLinearDamping(body.drag);
    MoveTo(holder, body.object());
    const b2MassData mass = SpreadMass(holder, body.SafeMass());
    holder.SetMassData(&mass);
    holder.SetLinearVelocity(ToBox2d(body.velocity));
    holder.SetAngularVelocity(body.fixedRotation ? 0 : glm::radians(body.angularVelocity));
    holder.ApplyForceToCenter(ToBox2d(body.force_), true);
}

void Solver::WriteBack(std::vector<Body*> bodies) {
    std::erase_if(bodies, [](const Body* body) { return body->type != BodyType::dynamic; });
    // Parents first, or they would drag their children off the poses just given to them.
    std::ranges::stable_sort(bodies, {}, [](const Body* body) { return TreeDepth(body->object()); });
    for (Body* body : bodies) {
        const b2Body& holder = HolderOf(*body);
        Object& object = body->object();
        const Vec2 position = FromBox2d(holder.GetPosition());
        // The pose is read after the parents were set: a child that they dragged along differs and
        // is put back.
        if (position != Vec2{object.position()}) object.SetPosition(position);
        // Compared in radians, through the same conversion as in MoveTo, so that an unturned body
        // matches exactly and does not creep by rounding.
        if (holder.GetAngle() != glm::radians(object.rotation())) object.SetRotation(glm::degrees(holder.GetAngle()));
        body->velocity = FromBox2d(holder.GetLinearVelocity());
        body->angularVelocity = glm::degrees(holder.GetAngularVelocity());
    }
}

// Contacts.

void Solver::PreSolve(b2Contact* contact, const b2Manifold*) {
    Collider& a = ColliderOf(*contact->GetFixtureA());
    Collider& b = ColliderOf(*contact->GetFixtureB());
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Box2D enables a contact again at each update, so a pair is judged afresh every time.
    if (a.trigger || b.trigger || !physics_.Meet(a, b) || IsAtSeam(*contact, manifold)) {
        contact->SetEnabled(false);
        return;
    }

    // Any speed bounces, but for the little that gravity gives a resting body in a few steps.
    const float gravityScale = std::max(PullOn(*contact->GetFixtureA()), PullOn(*contact->GetFixtureB()));
    // With a step of 0.02 and a gravity of 10, the pull of three steps is 0.6, and slower impacts
    // do not bounce.
    contact->SetRestitutionThreshold(b2_linearSleepTolerance +
                                     3 * Time::step * gravityScale * glm::length(physics_.gravity));
    // Set at each update, as the fixtures were given neither value and the colliders' fields can
    // change.
    contact->SetRestitution(b2MixRestitution(a.bounce, b.bounce));
    contact->SetFriction(b2MixFriction(a.friction, b.friction));
    physics_.Touch({a, b, true, FromBox2d(manifold.normal), FromBox2d(manifold.points[0])});
}

const Convex& Solver::PieceOf(b2Fixture& fixture) const {
    const Collider& collider = ColliderOf(fixture);
    const std::vector<b2Fixture*>& fixtures = mirrors_.at(&collider).fixtures;
    // This holds only while pieces_ is as it was when Place last made or matched the fixtures.
    return collider.pieces_[std::ranges::find(fixtures, &fixture) - fixtures.begin()];
}

// Box2D takes each tile alone, and so stops a runner at the side of the next floor tile, and bumps a ball on its
// corner. Such a contact is known by lying where the tile before covers that side or corner.
bool Solver::IsAtSeam(b2Contact& contact, const b2WorldManifold& manifold) const {
    constexpr float deepestGraze = 0.2f;  // a polygon that meets a face more squarely is never let through
    const bool aMoves = IsDynamic(*contact.GetFixtureA());
    b2Fixture& mover = *(aMoves ? contact.GetFixtureA() : contact.GetFixtureB());
    b2Fixture& tile = *(aMoves ? contact.GetFixtureB() : contact.GetFixtureA());
    if (IsDynamic(tile)) return false;

    const Convex& piece = PieceOf(tile);
    // Box2D's normal goes from A to B; this one goes from the tile to the mover.
    const Vec2 outward = FromBox2d(aMoves ? -manifold.normal : manifold.normal);
    const bool rolls = mover.GetType() == b2Shape::e_circle;
    // Measured along the face that was hit. A runner sunk 0.01 into the floor overlaps the next
    // tile's side by 0.01 and may be at a seam; against a wall it overlaps by far more.
    if (!rolls && piece.OverlapAlong(Perpendicular(outward), PieceOf(mover)) > deepestGraze) return false;

    for (int i = 0; i < contact.GetManifold()->pointCount; ++i) {
        // Box2D's point lies midway between the two surfaces, so at a depth of 0.02 it is 0.01
        // inside the tile. Moving it out by the whole depth lets Nearest bring it back onto the
        // outline.
        const Vec2 spot = piece.Nearest(FromBox2d(manifold.points[i]) + outward * std::abs(manifold.separations[i]));
        const auto isHere = [spot](Vec2 corner) { return glm::distance(corner, spot) <= Convex::tolerance; };
        // A circle that touches a face between corners is truly resting on it.
        if (rolls && std::ranges::none_of(piece.corners(), isHere)) return false;
        // One point in the open is enough to keep the whole contact.
        if (!IsCovered(piece, spot, outward, ColliderOf(mover))) return false;
    }
    return true;
}

bool Solver::IsCovered(const Convex& piece, Vec2 spot, Vec2 outward, const Collider& mover) const {
    constexpr float widestSeam = 0.02f;
    const auto isInFront = [&](Vec2 corner) { return glm::dot(corner - spot, outward) > Convex::tolerance; };
    const auto covers = [&](const Convex& other) {
        // Let floor tiles span 0 to 1 and 1 to 2. At the second one's left side, outward is (-1,
        // 0), and the first tile touches the spot and reaches 1 in front, so it covers it. A spot
        // 0.5 above the floor is too far from it. Comparing addresses lets pieces of the same
        // collider cover each other.
        return &other != &piece && glm::distance(other.Nearest(spot), spot) <= widestSeam &&
               std::ranges::any_of(other.corners(), isInFront);
    };
    bool covered = false;
    physics_.index().Near(Rect::Around(spot, Vec2{2 * widestSeam}), [&](const Collider& other) {
        const bool isScenery = !other.trigger && (!other.body_ || other.body_->type != BodyType::dynamic);
        // A neighbour that the mover does not meet must not hide a side that it can hit.
        covered = covered || (isScenery && physics_.Meet(mover, other) && std::ranges::any_of(other.pieces_, covers));
    });
    return covered;
}

}  // namespace engine
