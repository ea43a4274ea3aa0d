// Throws fruit, bananas and bombs from the pools, along its own up direction.
#pragma once

#include "games/fruit/launching/object_pool_script.h"

namespace fruit {

/// What is thrown besides fruit, in the order of the pools.
enum class ObjectType { TwoTimesScoreBanana, FrenzyBanana, FreezeBanana, MinusTenBomb, GameOverBomb };

class FruitLauncher : public Component {
public:
    // Units a second, upward.
    float forceMin = 0;
    float forceMax = 0;
    // Sideways, as a share of that.
    float minXValue = 0;
    float maxXValue = 0;
    std::string cannonThud;  // may be empty

    void LoadAndFireRandomFruit();
    void LoadAndFireOtherObject(ObjectType type);

private:
    void OnStart() override;
    FlightBody& Fire(ObjectPoolScript& pool, float rotation);

    std::vector<Ref<ObjectPoolScript>> fruitPoolScripts;
    std::vector<Ref<ObjectPoolScript>> bombAndPowerUpPoolScripts;
};

}  // namespace fruit
