/*
 * Picks a salvo for the game mode whenever the launch clock runs out, and spreads its throws over
 * time. The way leads from the clock to a roll, from the roll to a kind of salvo, and from there
 * to one sequence for each object, which waits and then fires a launcher. The salvo sizes are
 * members that change with each launch, so the round grows harder and falls back in waves. The
 * round's timer, on the same object, limits the timed modes.
 */
#include "games/fruit/launching/launcher_controller.h"

#include <optional>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "games/fruit/effects/freeze_effect.h"
#include "games/fruit/effects/frenzy_effect.h"
#include "games/fruit/effects/two_times_score_effect.h"
#include "games/fruit/round/fruit_game_controller.h"

namespace fruit {

using engine::FindAllTagged;
using engine::Object;
using engine::Random;
using engine::Ref;
using engine::Seconds;
using engine::Sequence;
using engine::Time;

namespace {

constexpr float lastLaunchAt = 1.5f;  // seconds left
constexpr float powerUpsFrom = 40;
constexpr float longestSideWait = 5;
constexpr int salvosPerPowerUp = 2;  // in a round

std::vector<Ref<FruitLauncher>> LaunchersTagged(const char* tag) {
    std::vector<Ref<FruitLauncher>> launchers;
    for (const Object* tagged : FindAllTagged(tag)) launchers.push_back(tagged->Get<FruitLauncher>());
    return launchers;
}

}  // namespace

void LauncherController::OnCreate() {
    LaunchControllerInstance = this;
    bottomFruitLaunchers = LaunchersTagged(Tags::bottomFruitLaunchers);
    sideFruitLaunchers = LaunchersTagged(Tags::sideFruitLaunchers);
}

// A reference, because CancelAllObjectLaunchers writes through it.
float& LauncherController::timeLeft() const {
    return object().Get<CountdownTimer>()->timeLeft;
}

// Choosing a salvo.

void LauncherController::ReduceLaunchTimersAndLaunchObjects() {
    timeBetweenLaunches -= Time::Delta();
    if (timeBetweenLaunches > 0) return;
    // A roll that launches nothing leaves the clock run out, so the next frame rolls again.
    if (LaunchForMode(Random().Int(0, 3))) timeBetweenLaunches = initialTimeBetweenLaunches;
    // With 7 and 3, plain salvos go 1, 2, 3, 4, 5, 6, 3, 4 and so on; 7 itself is never thrown.
    // Equality is enough, as one call adds one at most.
    if (bottomLauncherSalvoAmount == maximumSimultaneousFruitLaunches) {
        bottomLauncherSalvoAmount = resetFruitLauncherAmount;
    }
}

bool LauncherController::LaunchForMode(int roll) {
    const GameModes mode = FruitGameController::Mode();
    if (mode == GameModes::Classic) return LaunchForClassic(roll);
    // Classic has returned by now, so it never depends on the timer.
    if (timeLeft() <= lastLaunchAt) return false;
    if (mode == GameModes::Arcade) return LaunchForArcade(roll);
    LaunchPlainSalvo();
    return true;
}

bool LauncherController::LaunchForClassic(int roll) {
    if (roll > 0) {
        // Roll 2 brings one bomb. Other rolls above 0 bring one fewer than BombSalvoAmount, so at
        // 1 they bring fruit alone.
        LaunchBombSalvo(roll == 2 ? 1 : BombSalvoAmount - 1, ObjectType::GameOverBomb);
    } else if (Variables().FruitMissed < FruitGameController::missesAllowed) {
        LaunchPlainSalvo();
    } else {
        return false;
    }
    return true;
}

bool LauncherController::LaunchForArcade(int roll) {
    if (roll == 0) {
        LaunchPlainSalvo();
    } else if (roll == 1) {
        LaunchBombSalvo(BombSalvoAmount, ObjectType::MinusTenBomb);
    } else if (timeLeft() < powerUpsFrom) {
        LaunchPowerUpSalvo();
    } else {
        return false;
    }
    return true;
}

void LauncherController::LaunchPlainSalvo() {
    RequestFruitSalvoFromBottom(bottomLauncherSalvoAmount++);
}

void LauncherController::LaunchBombSalvo(int bombs, ObjectType type) {
    // The fruit are counted before the amount grows: at 1 there are 3, at 3 there are 5. After 3
    // the next amount is drawn anew.
    RequestFruitSalvoFromBottom(BombSalvoAmount + 2);
    RequestOtherObjectSalvoFromBottomLauncher(bombs, type);
    if (++BombSalvoAmount > maxBombSalvoAmt) BombSalvoAmount = Random().Int(1, maxBombSalvoAmt);
}

// Throws fruit first, whichever power-up is picked. If that one is running or has had its two
// salvos, a plain salvo is added in place of the banana. The others aren't tried.
void LauncherController::LaunchPowerUpSalvo() {
    const struct {
        ObjectType banana;
        bool isOn;
        int count;
        // A reference, so the count raised below is the member's and lasts beyond this call.
        int& timesLaunched;
    } powerUps[] = {
        {ObjectType::FreezeBanana, FreezeEffect::instance->freezeEffectIsOn, freezeBananaPowerUpCount,
         numOfTimesFreezeBananaLaunched},
        {ObjectType::FrenzyBanana, FrenzyEffect::instance->frenzyEffectIsOn, frenzyBananaPowerUpCount,
         numOfTimesFrenzyBananaLaunched},
        {ObjectType::TwoTimesScoreBanana, TwoTimesScoreEffect::instance->twoTimesScoreIsOn,
         twoTimesScoreBananaPowerUpCount, numOfTimesScoreTimesTwoLaunched},
    };

    RequestFruitSalvoFromBottom(powerUpSalvoAmount + 4);
    const auto& powerUp = Random().Pick(powerUps);
    if (powerUp.isOn || powerUp.timesLaunched >= salvosPerPowerUp) return LaunchPlainSalvo();
    RequestOtherObjectSalvoFromBottomLauncher(powerUp.count, powerUp.banana);
    ++powerUp.timesLaunched;
}

// Launching it.

void LauncherController::RequestFruitSalvoFromBottom(int numOfFruit) {
    // Each fruit gets a sequence of its own, and so its own wait and launcher.
    for (int i = 0; i < numOfFruit; ++i) Start(LaunchFromBottom(std::nullopt));
}

void LauncherController::RequestOtherObjectSalvoFromBottomLauncher(int numOfOtherProjectiles, ObjectType objectType) {
    for (int i = 0; i < numOfOtherProjectiles; ++i) Start(LaunchFromBottom(objectType));
}

void LauncherController::RequestFruitSalvoFromSide(int numOfFruit) {
    for (int i = 0; i < numOfFruit; ++i) Start(LaunchFromSide());
}

Sequence LauncherController::LaunchFromBottom(std::optional<ObjectType> type) {
    co_await Seconds(Random().Float(minWaitTime, maxWaitTime));
    FruitLauncher& launcher = *Random().Pick(bottomFruitLaunchers);
    if (type) {
        launcher.LoadAndFireOtherObject(*type);
    } else {
        launcher.LoadAndFireRandomFruit();
    }
}

Sequence LauncherController::LaunchFromSide() {
    co_await Seconds(Random().Float(0, longestSideWait));
    // The index is shared by all waiting throws and advances as they fire, so the side launchers
    // take turns, even across salvos.
    if (cycleThruSideLaunchersForFrenzy >= sideFruitLaunchers.size()) cycleThruSideLaunchersForFrenzy = 0;
    sideFruitLaunchers.at(cycleThruSideLaunchersForFrenzy++)->LoadAndFireRandomFruit();
}

// After the second here, each fruit still adds its own wait.
Sequence LauncherController::FirstFruitLaunch(int amt) {
    co_await Seconds(1);
    RequestFruitSalvoFromBottom(amt);
}

void LauncherController::CancelAllObjectLaunchers() {
    // At 0 the timed modes launch nothing more, and stopping the sequences drops the throws still
    // waiting.
    timeLeft() = 0;
    StopSequences();
}

void LauncherController::ChangeToRelaxSettings() {
    // Both are set so that the order against OnStart doesn't matter: run later, it copies the same
    // 4.
    timeBetweenLaunches = initialTimeBetweenLaunches = 4;
    maximumSimultaneousFruitLaunches = 11;
}

}  // namespace fruit
