/*
 * Moves the orbiting and spinning props a little on each frame, scaled by the frame's time, so
 * their speed does not depend on the frame rate. The orbiting ones keep only an angle and work out
 * their position afresh from the hub, so they follow a hub that moves and gather no drift. The
 * fire stick differs: its balls are handed over to physics when it breaks, and taken back on
 * reset.
 */
#include "games/trap/levels/rotators.h"

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"

namespace trap {

using engine::Body;
using engine::BodyType;
using engine::MoveToward;
using engine::Object;
using engine::Physics;
using engine::Random;
using engine::Time;
using engine::Vec2;

namespace {

constexpr float leftOfHub = 4.695f;  // where every orbit begins

// Sine gives x and cosine gives y, so angle 0 is above the hub and pi/2, about 1.57, is to its
// right.
void PlaceOnOrbit(Object& object, const Object& hub, float angle, float radius) {
    object.SetPosition(Vec2{hub.position()} + Vec2{std::sin(angle), std::cos(angle)} * radius);
}

}  // namespace

void Target::ResetPosition() {
    _angle = leftOfHub;
    PlaceOnOrbit(object(), *box, _angle, Radius);
}

// Stood on, the angle falls from 4.695 through pi, right below the hub, to about 1.6 on the right:
// 3.095 radians at 0.8 a second, or nearly four seconds. Left alone, it climbs back.
void Target::OnFrame() {
    constexpr float reach = 0.15f, farEnd = 1.6f, nearEnd = 4.685f;
    if (!playerManager) return;
    const bool onThatBlock =
        !Physics::OverlapCircle(playerManager->groundCheck->position(), reach, whatIsGround).empty();
    if (onThatBlock ? _angle < farEnd : _angle > nearEnd) return;
    _angle += (onThatBlock ? -RotateSpeed : RotateSpeed) * Time::Delta();
    PlaceOnOrbit(object(), *box, _angle, Radius);
}

void RotateAroundBlockW2::OnStart() {
    _angle = leftOfHub;
    // The distance comes from the scene, but the side does not: the first frame puts it left of
    // the hub.
    Radius = glm::distance(object().position(), box->position());
}

void RotateAroundBlockW2::OnFrame() {
    _angle += RotateSpeed * Time::Delta();
    PlaceOnOrbit(object(), *box, _angle, Radius);
}

// A full turn takes 180 / 250 = 0.72 seconds; landing midway turns it back from where it is.
void RotateWhenNotGrounded::OnFrame() {
    constexpr float rotateSpeed = 250;
    object().SetLocalRotation(
        MoveToward(object().localRotation(), player->grounded ? 0.0f : 180.0f, rotateSpeed * Time::Delta()));
}

void W1L13FireBallAddForce::StopRotatingAndAddForce() {
    constexpr float gentlest = 90;
    object().Get<RotateCircularSpike>()->rotateSpeed = 0;
    for (int i = 0; i < object().childCount(); ++i) {
        if (i > 0) {
            forceX = Random().Float(gentlest, forceX);
            forceY = Random().Float(gentlest, forceY);
            forceX *= Random().Sign();
        }
        Body& ball = *object().Child(i).Get<Body>();
        ball.type = BodyType::dynamic;
        ball.AddForce({forceX, forceY});
    }
}

void W1L13FireBallAddForce::ResetFireStick() {
    object().SetLocalRotation(180);
    for (int i = 0; i < object().childCount(); ++i) {
        Body& ball = *object().Child(i).Get<Body>();
        // Cleared because a kinematic body would keep drifting at its old velocity.
        ball.velocity = {};
        ball.type = BodyType::kinematic;
        // The stick may have at most as many children as ballPlaces has entries, which is seven.
        ball.object().SetLocalPosition(ballPlaces[i]);
    }
    object().Get<RotateCircularSpike>()->rotateSpeed = 200;
}

}  // namespace trap
