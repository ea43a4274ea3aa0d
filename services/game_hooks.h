// What the services need of the layers above them. The app fills it in.
#pragma once

#include <functional>

namespace services {

struct GameHooks {
    std::function<void()> grantQuizTurn = [] {};
    std::function<void()> grantArmyCoins = [] {};
    std::function<void()> grantArmyDiamonds = [] {};
    std::function<void()> restoreArmySpeed = [] {};
    std::function<int()> quoteIndex = [] { return 0; };
};

}  // namespace services
