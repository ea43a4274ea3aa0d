// Props that orbit or spin. An orbit's angle is in radians, clockwise from the top; spins are in degrees per second.
#pragma once

#include "engine/core/component.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/render/visual.h"
#include "games/trap/levels/carrier.h"
#include "games/trap/player/player_manager.h"

namespace trap {

/// The brick that swings under its hub while it is stood on, and swings back when it is left.
class Target : public engine::Component {
public:
    float RotateSpeed = 0.8f;
    float Radius = 0.1f;
    engine::Ref<engine::Object> box;  // the hub
    engine::LayerMask whatIsGround;

    void StartRotating(PlayerManager& player) { playerManager = player; }
    void ResetPosition();

private:
    void OnStart() override { ResetPosition(); }
    void OnFrame() override;

    engine::Ref<PlayerManager> playerManager;  // once it has been set going
    float _angle = 0;
};

/// Circles its hub for ever, and carries the player.
class RotateAroundBlockW2 : public Carrier {
public:
    float RotateSpeed = 0.8f;
    engine::Ref<engine::Object> box;

private:
    void OnStart() override;
    void OnFrame() override;

    float Radius = 0;
    float _angle = 0;
};

/// The same, but hidden until it is touched.
class RotateBlockAroundBrick : public RotateAroundBlockW2 {
    void OnBoarded() override { object().Get<engine::Graphic>()->SetEnabled(true); }
};

class RotateCircularSpike : public engine::Component {
public:
    float rotateSpeed = 200;
    bool clockwise = false;

private:
    void OnFrame() override { object().Rotate((clockwise ? -rotateSpeed : rotateSpeed) * engine::Time::Delta()); }
};

class RotateBall : public engine::Component {
public:
    float speed = 560;

    void RotateLeft() { direction_ = 1; }
    void RotateRight() { direction_ = -1; }
    void StopRotation() { direction_ = 0; }

private:
    void OnFrame() override { object().Rotate(direction_ * speed * engine::Time::Delta()); }

    float direction_ = 0;
};

/// Turns upside down while the player is in the air.
class RotateWhenNotGrounded : public engine::Component {
public:
    engine::Ref<PlayerManager> player;

    void ResetRotation() { object().SetLocalRotation(0); }

private:
    void OnFrame() override;
};

/// The fire stick. Its children are its balls.
class W1L13FireBallAddForce : public engine::Component {
public:
    static constexpr engine::Vec2 ballPlaces[] = {{-0.335f, -0.031f}, {-0.673f, -0.078f}, {-1.017f, -0.109f},
                                                  {-1.355f, -0.158f}, {-1.697f, -0.183f}, {-2.035f, -0.22f},
                                                  {-2.365f, -0.267f}};

    float forceX = 130;
    float forceY = 120;

    void StopRotatingAndAddForce();
    void ResetFireStick();
};

}  // namespace trap
