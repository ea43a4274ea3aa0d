/*
 * Turns buttons and ground rays into motion for one character with three ways of moving: on foot,
 * swimming and in a submarine. SwitchControls sets what differs between them and has to run before
 * the first frame, which OnStart sees to, because it supplies maxMoveSpeed. Button handlers either
 * act at once or leave flags behind; OnFrame then feels for the ground, turns the flags into
 * moveSpeed, lets the present mode's branch spend that speed, and matches the colliders last.
 * Jumps and strokes go through the body's velocity, while steering translates the object directly.
 */
#include "games/trap/player/player_manager.h"

#include "engine/animation/motions.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/physics/body.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "games/trap/level_sets.h"
#include "games/trap/levels/bombs.h"
#include "games/trap/levels/pong.h"
#include "games/trap/player/jump_modifiers.h"
#include "games/trap/sound_manager.h"
#include "games/trap/tags.h"
#include "games/trap/trap_game_manager.h"

namespace trap {

using engine::ConstantForce;
using engine::Layer;
using engine::Object;
using engine::Physics;
using engine::PopIn;
using engine::Ref;
using engine::Spawn;
using engine::Time;
using engine::Vec2;

namespace {

struct Mode {
    float maxMoveSpeed;
    float gravityScale;
    float drag;
};
// SwitchControls indexes this with the bare enum value, so the rows must keep the enum's order and
// a new way of moving needs its own row.
constexpr Mode modes[] = {{2.2f, 1.4f, 0}, {1.2f, 0, 0.8f}, {2.1f, 0, 0}};  // by CurrentControls

// An index among the character's children, so it depends on the order in which AddCharacter adds
// them: BombDropPos 0, Look 1, GroundCheck 2, Submarine 3.
constexpr int submarinePicture = 3;
constexpr float submarineSinkSpeed = 0.7f;
constexpr Vec2 sinkingForce{0, -0.4f};
// At or below this speed HandleIce stops the slide outright, so that subtracting a frame's loss
// does not swing it back and forth around zero.
constexpr float slowestSlide = 0.1f;

}  // namespace

DropBombs& PlayerManager::bombs() const {
    return *object().Get<DropBombs>();
}

void PlayerManager::SwitchControls(CurrentControls controls) {
    const Mode& mode = modes[static_cast<int>(controls)];
    const bool swims = controls == CurrentControls::underWater;
    const bool inSubmarine = controls == CurrentControls::submarine;
    // Set before the calls below, because Face and MatchColliders branch on it.
    currentControls = controls;
    maxMoveSpeed = mode.maxMoveSpeed;
    rb->gravityScale = mode.gravityScale;
    rb->drag = mode.drag;
    rb->velocity = {};
    lastGroundedTime = 0;  // what the last way of moving stood on lends no late jump to this one
    object().SetRotation(0);
    // On entering the submarine this also clears a mirrored root left over from walking left,
    // since from then on only the picture is mirrored.
    Face(1);

    for (const Ref<Object>& part : allBodyParts) part->SetActive(!inSubmarine);
    object().Child(submarinePicture).SetActive(inSubmarine);
    bubbles->style.rate = controls == CurrentControls::normal ? 0 : 4;
    playerAnimator->SetBool("isSwimming", swims);
    playerAnimator->SetBool("inSubmarine", inSubmarine);
    playerAnimator->SetBool("isCrouching", false);
    ShowRunning(false);

    object().Get<JumpModifier>()->SetEnabled(controls == CurrentControls::normal);
    object().Get<UnderwaterJumpModifier>()->SetEnabled(swims);
    object().Get<ConstantForce>()->SetEnabled(swims);
    // Drops the upward force of a stroke that was still running.
    ResetGravity();
    bombs().SetEnabled(inSubmarine);
    oxygen().SetEnabled(swims);
    oxygen().ShowHideOxygenLeftUI(swims);
    if (swims) {
        oxygen().FillOxygen();
        oxygen().StartDepletingOxygen();
    }
    MatchColliders();
}

/// Switches on the shapes of the present pose. The dead have none, and so fall through the world.
void PlayerManager::MatchColliders() {
    const auto is = [this](CurrentControls controls) { return !dead && currentControls == controls; };
    // The hulls sit on the root, which Face never mirrors in a submarine, so the picture's scale
    // is the only record of the facing and each side needs a hull of its own.
    const bool facesLeft = object().Child(submarinePicture).localScale().x < 0;
    boxCollider->SetEnabled(is(CurrentControls::normal) || is(CurrentControls::underWater));
    normalBoxCollider->SetEnabled(is(CurrentControls::normal) && !crouchButtonPressed);
    crouchBoxCollider->SetEnabled(is(CurrentControls::normal) && crouchButtonPressed);
    swimmingBoxCollider->SetEnabled(is(CurrentControls::underWater));
    rightPollygonCollider->SetEnabled(is(CurrentControls::submarine) && !facesLeft);
    leftPollygonCollider->SetEnabled(is(CurrentControls::submarine) && facesLeft);
}

// `side` is 1 or -1. MatchColliders and HandleSubmarine later read the submarine picture's x scale
// back as the facing.
void PlayerManager::Face(float side) {
    const bool inSubmarine = currentControls == CurrentControls::submarine;
    object().SetLocalScale({inSubmarine ? size : size * side, size});
    if (inSubmarine) object().Child(submarinePicture).SetLocalScale({side, 1});
}

void PlayerManager::PlaceAt(Vec2 position) {
    object().SetPosition(position);
    rb->velocity = {};
    // Sliding on ice is a translation kept apart from the body, so clearing the velocity alone
    // would let the slide carry on.
    iceSpeed = 0;
    PopIn(*allBodyParts.front());
}

// The buttons.

bool PlayerManager::CanAct() const {
    // A jump or duck pressed while time stands still is dropped, not saved up for later.
    return !dead && object().active() && Time::Scale() > 0;
}

void PlayerManager::LeftButtonDown() {
    // A press made while ducking on ice is ignored, but `|=` keeps a direction that was already
    // held. CanAct is not asked, so a direction held through a stop still counts afterwards.
    leftButtonPressed |= !(onIce && crouchButtonPressed);
}

void PlayerManager::RightButtonDown() {
    rightButtonPressed |= !(onIce && crouchButtonPressed);
}

void PlayerManager::JumpButtonDown() {
    if (!CanAct()) return;
    jumpButtonPressed = true;
    switch (currentControls) {
        case CurrentControls::normal: return NormalJump();
        case CurrentControls::underWater: return UnderWaterJump();
        // Only leftover body velocity is cleared here; the climb itself comes from HandleSubmarine
        // for as long as the button is held.
        case CurrentControls::submarine: rb->velocity = {};
    }
}

void PlayerManager::CrouchButtonDown() {
    if (!CanAct()) return;
    if (currentControls == CurrentControls::underWater) {
        rb->AddImpulse({0, underWaterCrouchForceY});
        object().Get<UnderwaterJumpModifier>()->dashTimeLeft = maxDashTime;
        SoundManager::_instance->PlayCharacterActionClip("trap/stroke");
    } else if (stuckAtPongPlatform) {
        const Vec2 muzzle = pongPlatformManager->object().Child(0).position();
        Spawn(ballPrefab, muzzle, pongBallParent).Get<PongBallScript>()->AddForceAndBegin();
    } else {
        // On foot this flag means ducking, and in the submarine diving. Swimming and riding the
        // paddle spend the press above and leave it unset.
        crouchButtonPressed = true;
    }
}

void PlayerManager::NormalJump() {
    if (stuckAtPongPlatform) {
        LeavePaddle(Layer(layers::notForPlayer));
        SoundManager::_instance->PlayCharacterActionClip(SoundManager::jumpSound);
    } else if (CanLeap()) {
        Leap();
    } else {
        // Remembers a press made too early: HandleNormal leaps on landing, provided the button is
        // still held, because JumpButtonUp clears the flag.
        jumpPressedButNotJumped = true;
    }
}

void PlayerManager::Leap() {
    jumpPressedButNotJumped = false;
    lastGroundedTime = 0;
    leaving = leavingSeconds;
    // Assigned, not added, so a late jump is as high as any other: a character already falling at
    // 1 still leaves at 5, not 4.
    rb->velocity.y = jumpForce;
    SoundManager::_instance->PlayCharacterActionClip(SoundManager::jumpSound);
    dust->Emit(4);
}

void PlayerManager::UnderWaterJump() {
    if (atWaterSurface) return;
    rb->velocity.y = underWaterForceY;
    object().Get<ConstantForce>()->force = {0, constantForceJump};
    // Restarts the window of upward force. With strokes 0.06 s apart, the first one's timer would
    // otherwise end the second's push after 0.04 s instead of 0.1 s.
    Cancel("ResetGravity");
    Delay("ResetGravity", constantForceModifyTime, &PlayerManager::ResetGravity);
    SoundManager::_instance->PlayCharacterActionClip("trap/stroke");
    bubbles->Emit(3);
}

void PlayerManager::ResetGravity() {
    object().Get<ConstantForce>()->force = sinkingForce;
}

// A frame.

void PlayerManager::OnFrame() {
    // Stands before the check below because the dead fail CanAct and yet have to keep turning.
    object().Rotate(deathRotateSpeed * Time::Delta());
    if (!TrapGameManager::instance->gameRunning || !CanAct()) return;

    FeelForGround();
    Steer();
    switch (currentControls) {
        case CurrentControls::normal: HandleNormal(); break;
        case CurrentControls::underWater: object().Translate({Steers() ? moveSpeed * Time::Delta() : 0, 0}); break;
        case CurrentControls::submarine: HandleSubmarine(); break;
    }
    MatchColliders();
}

void PlayerManager::FeelForGround() {
    // One ray under each of three points, so a character with a single foot over a ledge still
    // counts as grounded.
    const auto finds = [this](const Ref<Object>& foot) {
        return Physics::Raycast(foot->position(), {0, -1}, distToDetectGround, whatIsGround).has_value();
    };
    const bool wasGrounded =
        std::exchange(grounded, finds(groundCheck) || finds(groundCheckLeft) || finds(groundCheckRight));
    leaving = std::max(leaving - Time::Delta(), 0.0f);
    // Until `leaving` runs out, the grace time stays at the 0 that Leap gave it, even though the
    // rays may still reach the ground. After that it refills on the ground and runs down in the
    // air.
    if (leaving <= 0) {
        lastGroundedTime = grounded ? maxTimeToJumpAfterGrounded : std::max(lastGroundedTime - Time::Delta(), 0.0f);
    }
    playerAnimator->SetBool("isAirborne", !grounded);
    if (grounded && !wasGrounded) dust->Emit(5);
}

void PlayerManager::Steer() {
    if (leftButtonPressed || rightButtonPressed) {
        // With both directions held, right wins the facing. Off the ice, Steers() is then false
        // and the speed goes unused.
        const float side = rightButtonPressed ? 1 : -1;
        moveSpeed = side * maxMoveSpeed;
        Face(side);
    }
    const Vec2 ahead = object().Right() * (moveSpeed < 0 ? -1.0f : 1.0f);
    // Translation would push the character into a wall, so the speed is dropped first. On ice this
    // ends the slide too: holding right at an iceSpeed of 1.5, HandleIce finds it not below 0 and
    // takes 0.
    if (Physics::Raycast(object().position(), ahead, distLeftRightRay, whatIsGround)) moveSpeed = 0;
}

void PlayerManager::HandleNormal() {
    if (ignoreControls) return;
    if (jumpPressedButNotJumped && grounded && leaving <= 0) Leap();
    playerAnimator->SetBool("isCrouching", crouchButtonPressed);
    const bool moves = Steers() && !crouchButtonPressed;
    ShowRunning(moves && grounded && !stuckAtPongPlatform);
    // Leaves before moveSpeed is cleared, since HandleIce needs it as the speed to work towards.
    if (onIce) return HandleIce();

    if (!moves) moveSpeed = 0;
    if (stuckAtPongPlatform) {
        pongPlatformManager->SetSpeed(moveSpeed);
    } else {
        object().Translate({moveSpeed * Time::Delta(), 0});
    }
}

void PlayerManager::HandleIce() {
    const float gain = ice_.iceAcceleration * Time::Delta();
    if (!crouchButtonPressed) {
        // Closes in on moveSpeed by one gain a frame: at 6 and 60 frames a second that is 0.1, so
        // reaching 2.2 from rest takes about 22 frames. A last step that overshoots is set back to
        // moveSpeed on the next frame.
        if (rightButtonPressed) iceSpeed = iceSpeed < moveSpeed ? iceSpeed + gain : moveSpeed;
        if (leftButtonPressed) iceSpeed = iceSpeed > moveSpeed ? iceSpeed - gain : moveSpeed;
    }
    if (crouchButtonPressed || !Steers()) {
        const float loss = ice_.iceDeacceleration * Time::Delta();
        iceSpeed = std::abs(iceSpeed) > slowestSlide ? iceSpeed - std::copysign(loss, iceSpeed) : 0;
    }
    object().Translate({iceSpeed * Time::Delta(), 0});
}

void PlayerManager::HandleSubmarine() {
    struct Trim {
        float upSpeed;
        float angle;
    };
    constexpr Trim rising{upSpeedSubmarine, 30}, diving{-upSpeedSubmarine, -30}, drifting{-submarineSinkSpeed, -10};
    // Both buttons together cancel out and count as neither, so the submarine drifts down at 0.7.
    const Trim& trim = jumpButtonPressed == crouchButtonPressed ? drifting : jumpButtonPressed ? rising : diving;
    if (!Steers()) moveSpeed = 0;
    object().Translate(Vec2{moveSpeed, trim.upSpeed} * Time::Delta());
    // The facing flips the angle, so that the nose still points up when rising to the left: 30
    // becomes -30.
    object().SetRotation(trim.angle * object().Child(submarinePicture).localScale().x);
}

// Keeps the footstep sound in step with the pose. SwitchControls passes false because the other
// two modes never call this and the sound would run on.
void PlayerManager::ShowRunning(bool running) {
    playerAnimator->SetBool("isRunning", running);
    SoundManager& sounds = *SoundManager::_instance;
    running ? sounds.PlayCharacterWalkClip() : sounds.StopCharacterWalkClip();
}

}  // namespace trap
