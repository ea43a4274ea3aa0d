// The on-screen buttons' state, and how a player's tank drives and fires by it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/tank/battle/movement.h"
#include "games/tank/battle/shooting.h"
#include "games/tank/battle/tank_player_controller.h"

namespace tank {

class TankMoveButton : public engine::Component {
public:
    static inline engine::Ref<TankMoveButton> _current;  // the last one created

    float UD = 0;  // 1 up, -1 down
    float LR = 0;  // 1 right, -1 left
    bool Fire = false;

    void MoveUp() { UD = 1, LR = 0; }
    void MoveDown() { UD = -1, LR = 0; }
    void MoveLeft() { UD = 0, LR = -1; }
    void MoveRight() { UD = 0, LR = 1; }
    void MoveStay() { UD = 0, LR = 0; }
    void FireNow() { Fire = true; }
    void notFire() { Fire = false; }

    /// The way that is held, along the axis that is held more.
    std::optional<Direction> Way() const;

private:
    void OnCreate() override { _current = this; }
};

class MovementPlayer : public Movement {
public:
    engine::Ref<TankPlayerController> tank;
    bool LockMove = false;
    float SpeedSlipOnIce = 2;  // cells per second

private:
    void OnCreate() override { tank->UpgradeEvent.Add(*this, &Movement::SetAnimationsLevel); }
    void OnEnable() override;
    void OnStep() override;
    /// A tank that stops on ice slides one cell further.
    void SlideOnIce();

    bool wasMoving_ = false;
    float slideLeft_ = 0;  // cells
};

class ShootingPlayer : public Shooting {
public:
    engine::Ref<TankPlayerController> tank;
    std::vector<Parameters> ParamsUpgrade;  // by upgrade level

    /// A level that has none keeps the parameters as they are.
    void SetParameters(int level);

private:
    void OnCreate() override;
    void OnStep() override;
};

/// Leaves the stage for the menu at a player's pause input. It is not on a tank, which may be dead or missing.
class AdditionalButtons : public engine::Component {
    void OnFrame() override;
};

}  // namespace tank
