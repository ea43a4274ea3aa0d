// The character: how it runs, swims and steers (player_manager.cpp), and what it touches (player_contacts.cpp).
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "games/trap/level_sets.h"
#include "games/trap/player/player_oxygen_bar.h"

namespace engine {
class Particles;  // the files that use them include engine/render/particles.h
}  // namespace engine

namespace trap {

class DropBombs;
class PongManager;

class PlayerManager : public engine::Component {
public:
    static constexpr float size = 0.7f;    // the character's scale
    static constexpr float jumpForce = 5;  // upward speed
    static constexpr float maxTimeToJumpAfterGrounded = 0.1f;
    static constexpr float distToDetectGround = 0.07f;
    /// Seconds after a jump in which the feet are still leaving the ground: their rays and the late-jump grace would
    /// take a second press for a jump from the ground, and lift the character half as high again.
    static constexpr float leavingSeconds = 0.15f;
    static constexpr float distLeftRightRay = 0.15f;
    static constexpr float underWaterForceY = 1.15f;  // upward speed
    static constexpr float underWaterCrouchForceY = -1.1f;
    static constexpr float constantForceJump = 0.2f;
    static constexpr float constantForceModifyTime = 0.1f;
    static constexpr float maxDashTime = 0.35f;
    static constexpr float upSpeedSubmarine = 1.9f;

    // Its parts. Child 0 is where bombs leave it, and child 3 holds the submarine's picture.
    engine::Ref<engine::Body> rb;
    engine::Ref<engine::Animator> playerAnimator;
    std::vector<engine::Ref<engine::Object>> allBodyParts;
    engine::Ref<engine::Object> groundCheck;
    engine::Ref<engine::Object> groundCheckLeft;
    engine::Ref<engine::Object> groundCheckRight;
    engine::Ref<engine::Collider> boxCollider;  // the lower half, which every pose has
    engine::Ref<engine::Collider> normalBoxCollider;
    engine::Ref<engine::Collider> crouchBoxCollider;
    engine::Ref<engine::Collider> swimmingBoxCollider;
    engine::Ref<engine::Collider> rightPollygonCollider;
    engine::Ref<engine::Collider> leftPollygonCollider;
    engine::Ref<engine::Particles> dust;
    engine::Ref<engine::Particles> bubbles;
    engine::Ref<engine::Particles> stars;

    engine::Ref<engine::Object> realParent;  // what it hangs under unless it rides on something
    engine::LayerMask whatIsGround;
    engine::Ref<PongManager> pongPlatformManager;
    engine::Template ballPrefab;
    engine::Ref<engine::Object> pongBallParent;
    bool canDie = false;  // despite its name, it makes the character immune

    CurrentControls currentControls = CurrentControls::normal;
    bool jumpButtonPressed = false;
    bool grounded = false;
    bool dead = false;
    bool onIce = false;
    bool ignoreControls = false;
    bool atWaterSurface = false;
    bool stuckAtPongPlatform = false;
    float iceSpeed = 0;

    PlayerOxygenBar& oxygen() const { return *object().Get<PlayerOxygenBar>(); }
    DropBombs& bombs() const;

    void LeftButtonDown();
    void LeftButtonUp() { leftButtonPressed = false; }
    void RightButtonDown();
    void RightButtonUp() { rightButtonPressed = false; }
    void JumpButtonDown();
    void JumpButtonUp() { jumpButtonPressed = jumpPressedButNotJumped = false; }
    void CrouchButtonDown();
    void CrouchButtonUp() { crouchButtonPressed = false; }

    void SwitchControls(CurrentControls controls);
    void SetW1L11IceValues() { ice_ = {7, 5}; }
    void SetW1L12IceValues() { ice_ = {6, 2.2f}; }
    /// At rest.
    void PlaceAt(engine::Vec2 position);
    void DieWithoutOxygen();
    void ResetPlayer();

private:
    struct Ice {
        float iceAcceleration = 6;
        float iceDeacceleration = 6;
    };

    void OnStart() override { SwitchControls(currentControls); }
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    bool CanAct() const;
    bool Steers() const { return leftButtonPressed != rightButtonPressed; }
    void FeelForGround();
    void Steer();
    void Face(float side);
    void MatchColliders();
    void HandleNormal();
    void HandleIce();
    void HandleSubmarine();
    void ShowRunning(bool running);
    void NormalJump();
    bool CanLeap() const { return leaving <= 0 && (grounded || lastGroundedTime > 0); }
    void Leap();
    void UnderWaterJump();
    void ResetGravity();

    void BoardSubmarine();
    void BoardPaddle(engine::Object& joystick);
    void LeavePaddle(engine::Layer paddleLayer);
    void TouchDeadly();
    void Freeze();
    void Die(const char* cause);
    void BeStruck();
    void GameOver();

    bool leftButtonPressed = false;
    bool rightButtonPressed = false;
    bool crouchButtonPressed = false;
    bool jumpPressedButNotJumped = false;
    float maxMoveSpeed = 0;
    float moveSpeed = 0;
    float lastGroundedTime = 0;  // seconds left in which a jump still counts
    float leaving = 0;           // seconds left of `leavingSeconds`
    float deathRotateSpeed = 0;  // degrees per second
    Ice ice_;
};

}  // namespace trap
