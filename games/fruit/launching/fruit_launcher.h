// Throws fruit, bananas and bombs from the pools, along its own up direction.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/flight.h"
#include "games/fruit/launching/object_pool_script.h"

namespace fruit {

/// What is thrown besides fruit, in the order of the pools.
enum class ObjectType { TwoTimesScoreBanana, FrenzyBanana, FreezeBanana, MinusTenBomb, GameOverBomb };

class FruitLauncher : public engine::Component {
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
    engine::FlightBody& Fire(ObjectPoolScript& pool, float rotation);

    std::vector<engine::Ref<ObjectPoolScript>> fruitPoolScripts;
    std::vector<engine::Ref<ObjectPoolScript>> bombAndPowerUpPoolScripts;
};

}  // namespace fruit
