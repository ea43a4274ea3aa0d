/*
 * Steers an enemy tank by setting the direction of its movement at random moments. Where both
 * coordinates are aligned, a step may choose a course by the tank's age: first a random turn, then
 * a player, at last the base. If no choice is made and the tank is blocked, it may reverse or turn
 * instead. turnSense_ links these steps, as it keeps repeated turns going the same way round until
 * the path is free.
 */
#include "games/tank/battle/ai_enemy.h"

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "games/tank/battle/field_controller.h"
#include "games/tank/battle/spawn_point_enemies.h"
#include "games/tank/players.h"

namespace tank {

using engine::Random;
using engine::Ref;
using engine::Time;
using engine::Vec2;

namespace {

// One in so many, in each step.
constexpr int choiceOdds = 32;
constexpr int turnOdds = 16;
constexpr int reverseOdds = 24;

// The ages up to which it does so, in respawn intervals.
constexpr int roamingAge = 8;
constexpr int huntingAge = 16;

}  // namespace

bool IsAligned(float coordinate) {
    // Rounding to hundredths first absorbs float error: 1.4999 becomes 150, then 15 tenths, and is
    // aligned. Cutting to tenths then lets 1.5 to 1.59 pass, but not 1.6.
    const long tenths = std::lrint(std::abs(coordinate) * 100) / 10;
    return tenths % 5 == 0;
}

std::optional<Direction> Heading(Vec2 from, Vec2 target) {
    // Both ends are compared in whole tenths, and y goes first: from (0, 0) to (3, -2) the way is
    // (30, -20), so the answer is Bottom. Within the same tenth on both axes there is none.
    const Vec2 way = glm::floor(target * 10.0f) - glm::floor(from * 10.0f);
    if (way.y != 0) return way.y > 0 ? Direction::Top : Direction::Bottom;
    if (way.x != 0) return way.x > 0 ? Direction::Right : Direction::Left;
    return std::nullopt;
}

void AIEnemy::OnStep() {
    if (enemy->IsFreezed()) return;
    const bool alignedX = IsAligned(object().position().x), alignedY = IsAligned(object().position().y);
    if (alignedX && alignedY && OneIn(choiceOdds) && ChooseBehaviour()) return;

    if (!movement->IsBlocked()) {
        // Forgetting the sense lets the next obstacle be met with a reversal or a fresh random
        // turn.
        turnSense_.reset();
    } else if (!turnSense_ && (alignedX || alignedY) && OneIn(reverseOdds)) {
        movement->CurrentDirection = Reversed(movement->CurrentDirection);
    } else if (OneIn(turnOdds)) {
        Rotate(turnSense_);
    }
}

bool AIEnemy::ChooseBehaviour() {
    const double age = Time::Now() - birthTime_;
    const float interval = SpawnPointEnemiesManager::TimeRespawn();
    // With an interval of 3 seconds the tank roams up to an age of 24 seconds and hunts players up
    // to 48.
    if (age <= roamingAge * interval) {
        Rotate();
        return true;
    }
    if (age > huntingAge * interval) return HeadFor(Block::Base);
    const Block quarry = enemy->Index % 2 == 0 ? Block::Player1 : Block::Player2;
    return HeadFor(quarry) || HeadFor(OtherPlayer(quarry));
}

bool AIEnemy::HeadFor(Block target) {
    const Ref<BlockController> block = FieldController::Instance->FindBlock(target);
    if (!block) return false;
    Direction& direction = movement->CurrentDirection;
    // A target in the same tenth gives no heading, so the tank keeps its course.
    direction = Heading(object().position(), block->object().position()).value_or(direction);
    return true;
}

void AIEnemy::Rotate(std::optional<DirectionRotate> sense) {
    turnSense_ = sense ? *sense : static_cast<DirectionRotate>(Random().Int(0, 2));
    movement->CurrentDirection = Turned(movement->CurrentDirection, turnSense_ == DirectionRotate::Clockwise ? 1 : -1);
}

}  // namespace tank
