// Floor buttons, pipes, hidden blocks, and the relays through which clips reach the rest of the game.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/physics/collider.h"

namespace trap {

/// Is down while anything at all is in its trigger area. Its clips are "buttonDownAnim" and "buttonUpAnim".
class FloorButton : public engine::Component {
public:
    engine::Ref<engine::Collider> boxCollider2D;  // solid while the button is up

protected:
    void SetDown(bool down);

private:
    virtual void OnPressed() = 0;
    virtual void OnReleased() { SetDown(false); }
    void OnTriggerEnter(engine::Collider&) override;
    void OnTriggerExit(engine::Collider&) override;
    void OnDisable() override { contacts_ = 0; }

    int contacts_ = 0;
};

/// By its object's name, either the button that drops a wall once or the one that shows hidden bricks while it is held.
class PressingButtonScript : public FloorButton {
public:
    static constexpr const char* oneShotName = "PressingButtonW2L10";

    void ResetButton();

private:
    void OnPressed() override;
    void OnReleased() override;

    bool played = false;
};

/// The end room's buttons. Standing on one starts the self-destruct.
class EndButtonsManager : public FloorButton {
public:
    void SelfDestruct();
    void MainMenu();
    void Rate();

private:
    void OnPressed() override;
};

/// A block that is unseen until it is bumped.
class ShowSpriteOnPlayer : public engine::Component {
    void OnCollisionEnter(const engine::Collision& collision) override;
};

/// The three pipes, each of which pours while the player is near and it is whole. Its children are the flying stars.
class TestPipeWater : public engine::Component {
public:
    struct Pipe {
        engine::Ref<engine::Object> water;
        bool on = false;
        bool broken = false;
    };
    std::array<Pipe, 3>
        pipes;            // their flags are waterPipe1On and waterPipe1Broken to waterPipe3On and waterPipe3Broken
    float timeTo = 0.5f;  // seconds

    void DestroyAllWater();

private:
    void OnStart() override;
    void OnFrame() override;
    // Each only waits: the water is shown by the pipes' own objects.
    engine::Sequence InstantiatleWaterElement();
    engine::Sequence InstantiatleWaterElement2() { return InstantiatleWaterElement(); }
    engine::Sequence InstantiatleWaterElement3() { return InstantiatleWaterElement(); }
};

/// The zone under a pipe.
class W2L14WaterOnOff : public engine::Component {
    void OnTriggerEnter(engine::Collider& other) override { Report(other, true); }
    void OnTriggerExit(engine::Collider& other) override { Report(other, false); }
    void Report(const engine::Collider& other, bool inside);
};

// The relays.

class AnimationEventsHandler : public engine::Component {
public:
    void StopFireStickAndBreak();
};

class FallDone : public engine::Component {
public:
    void PlaySpikeLeftToRight();
    void PlayBrickWithButtonFall();
};

class ObstacleObjectTriggersScript : public engine::Component {
public:
    void TriggerAnEventWhenBallReachedLeftEnd();
};

class ShakeHandler : public engine::Component {
public:
    void CeilingFall();
    void Shake(float duration);
    void Shake2(float duration);
    void ContinuousShake(float amount);
};

class BricksFallAnimHandler : public engine::Component {
public:
    engine::Ref<engine::Collider> killCollider;

    void EnableKillCollider() { killCollider->SetEnabled(true); }
    void DisableKillCollider() { killCollider->SetEnabled(false); }
};

}  // namespace trap
