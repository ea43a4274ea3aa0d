/*
 * Swings a ball round a pivot and moves the pivot whenever the ball hits something it knows by
 * tag. Each hit chooses a new offset from ball to pivot, and Recentre places the pivot, measures
 * the orbit afresh and sets the ball going again.
 */
#include "games/trap/extras/prototypes.h"

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "games/trap/tags.h"

namespace trap {

using engine::Body;
using engine::BodyType;
using engine::Collider;
using engine::Collision;
using engine::FindObjects;
using engine::Object;
using engine::Perpendicular;
using engine::Time;
using engine::UnitVector;
using engine::Vec2;

void testAddForce::StartRotating() {
    const auto platforms = FindObjects([](const Object& found) { return found.name == "PlatformBallGame"; });
    object().SetPosition(platforms.at(0)->Child(0).position());
    diff_ = firstDiff;
    Recentre(diff_, RotateSpeed);
}

void testAddForce::MeasureOrbit() {
    const Vec2 arm = object().position() - box->position();
    _angle = std::atan2(arm.y, arm.x);
    Radius = glm::length(arm);
}

void testAddForce::Recentre(Vec2 pivotFromBall, float topSpeed) {
    // A cap, not a target: 0.8 stays 0.8 under a cap of 5, while 9 would become 5.
    RotateSpeed = std::min(RotateSpeed, topSpeed);
    box->SetPosition(Vec2{object().position()} + pivotFromBall);
    // Angle and radius are taken from where the ball is now, so it goes on from there without a
    // jump.
    MeasureOrbit();
    startRotating = true;
}

void testAddForce::OnFrame() {
    if (!startRotating) return;
    _angle += RotateSpeed * Time::Delta();
    // The angle is kept in radians, but UnitVector takes degrees.
    object().SetPosition(Vec2{box->position()} + UnitVector(glm::degrees(_angle)) * Radius);
}

void testAddForce::OnCollisionEnter(const Collision& collision) {
    // Stops the orbit and ignores further hits until Recentre starts it again. A wall with none of
    // the tags below leaves the ball at rest.
    if (!std::exchange(startRotating, false)) return;
    Object& wall = collision.other.object();
    if (wall.tag == tags::pongBrick) {
        Recentre(-diff_, 5);
        wall.Destroy();
    } else if (wall.tag == "BallGameLeftTrigger") {
        Recentre(_angle < 1.6f ? Perpendicular(diff_) : diff_, 5);
    } else if (wall.tag == "BallGameUpTrigger") {
        // Narrows the offset, but not below 0.4: from 0.478 the first hit already gives 0.4. The
        // right wall and the laser restore it.
        diff_.x = std::max(diff_.x - 0.3f, 0.4f);
        Recentre(diff_, 8);
    } else if (wall.tag == "BallGameRightTrigger") {
        diff_.x = firstDiff.x;
        Recentre(-Perpendicular(diff_), 5);
    }
}

void testAddForce::OnTriggerEnter(Collider& other) {
    if (other.object().tag != "RedLaser") return;
    diff_.x = firstDiff.x;
    Recentre(diff_, 5);
}

void AddForceAtStart::OnStart() {
    Delay("test", 5, [this] {
        Body& body = *object().Get<Body>();
        // The body has to be dynamic before the push, or the force would not move it.
        body.type = BodyType::dynamic;
        body.AddForce(force);
    });
}

}  // namespace trap
