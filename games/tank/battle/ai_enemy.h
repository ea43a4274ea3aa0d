// Steers an enemy by chance: it roams when young, hunts a player in middle age, and goes for the base when old.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "games/tank/battle/enemy_controller.h"
#include "games/tank/kinds.h"

namespace tank {

/// Whether the coordinate lies on a line of the half-cell lattice, or less than 0.1 beyond one.
bool IsAligned(float coordinate);

/// The way to a target: up or down first, and sideways once level with it. None when it is there.
std::optional<Direction> Heading(engine::Vec2 from, engine::Vec2 target);

class AIEnemy : public engine::Component {
public:
    engine::Ref<EnemyController> enemy;
    engine::Ref<Movement> movement;

private:
    enum class DirectionRotate { Clockwise, Counterclockwise };

    void OnStart() override { birthTime_ = engine::Time::Now(); }
    void OnStep() override;

    /// Says whether it found something to do.
    bool ChooseBehaviour();
    bool HeadFor(Block target);
    /// A quarter turn, in a random sense unless one is given.
    void Rotate(std::optional<DirectionRotate> sense = std::nullopt);

    double birthTime_ = 0;
    std::optional<DirectionRotate> turnSense_;  // kept until the way is free
};

}  // namespace tank
