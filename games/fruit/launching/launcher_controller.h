// Decides what the next salvo is, each time its clock runs out. It sits beside the round's timer.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "games/fruit/launching/fruit_launcher.h"

namespace fruit {

class LauncherController : public engine::Component {
public:
    static inline engine::Ref<LauncherController> LaunchControllerInstance;

    float timeBetweenLaunches = 3;  // the clock, in seconds
    // Each launch from the bottom waits for a time between these.
    float minWaitTime = 0;
    float maxWaitTime = 1;

    // Plain salvos grow by one each time, and start again when they reach the maximum.
    int bottomLauncherSalvoAmount = 1;
    int maximumSimultaneousFruitLaunches = 7;
    int resetFruitLauncherAmount = 3;
    // So do bomb salvos, which start again at random.
    int BombSalvoAmount = 1;
    int maxBombSalvoAmt = 3;
    int sideLauncherSalvoAmount = 16;
    int powerUpSalvoAmount = 0;  // fruit that come with a banana, besides four
    int freezeBananaPowerUpCount = 1;
    int frenzyBananaPowerUpCount = 1;
    int twoTimesScoreBananaPowerUpCount = 1;

    /// Once in every frame of a running round.
    void ReduceLaunchTimersAndLaunchObjects();

    void RequestFruitSalvoFromBottom(int numOfFruit);
    void RequestOtherObjectSalvoFromBottomLauncher(int numOfOtherProjectiles, ObjectType objectType);
    void RequestFruitSalvoFromSide(int numOfFruit);

    void CancelAllObjectLaunchers();
    void ChangeToRelaxSettings();
    engine::Sequence FirstFruitLaunch(int amt);

private:
    void OnCreate() override;
    void OnStart() override { initialTimeBetweenLaunches = timeBetweenLaunches; }

    // Each gives false if the roll launches nothing.
    bool LaunchForMode(int roll);
    bool LaunchForClassic(int roll);
    bool LaunchForArcade(int roll);

    void LaunchPlainSalvo();
    void LaunchBombSalvo(int bombs, ObjectType type);
    void LaunchPowerUpSalvo();

    /// Without a type, a fruit.
    engine::Sequence LaunchFromBottom(std::optional<ObjectType> type);
    engine::Sequence LaunchFromSide();
    float& timeLeft() const;

    std::vector<engine::Ref<FruitLauncher>> bottomFruitLaunchers;
    std::vector<engine::Ref<FruitLauncher>> sideFruitLaunchers;
    float initialTimeBetweenLaunches = 0;
    std::size_t cycleThruSideLaunchersForFrenzy = 0;
    int numOfTimesFreezeBananaLaunched = 0;
    int numOfTimesFrenzyBananaLaunched = 0;
    int numOfTimesScoreTimesTwoLaunched = 0;
};

}  // namespace fruit
