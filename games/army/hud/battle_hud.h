// What the buttons of the battle do.
#pragma once

#include "games/army/data/define.h"
#include "games/army/hud/tutorial.h"

namespace army {

class BattleHud : public Component {
public:
    Ref<Button> workerButton;

    /// If not, it says so and opens the exchange.
    static bool CanPay(int price);

    void PickUnit(Element element);
    void BuyWorker();
    void OpenUpgrades();
    /// An action for a button that the tutorial has no use for, and keeps from reacting.
    Action AfterTutorial(std::function<void()> action);

private:
    static bool Reacts(Tutorial::Step step);
    static Sequence CD(Ref<Button> button, float seconds);
};

}  // namespace army
