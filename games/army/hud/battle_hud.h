// What the buttons of the battle do.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/ui/button.h"
#include "games/army/data/define.h"
#include "games/army/hud/tutorial.h"

namespace army {

class BattleHud : public engine::Component {
public:
    engine::Ref<engine::Button> workerButton;

    /// If not, it says so and opens the exchange.
    static bool CanPay(int price);

    void PickUnit(Element element);
    void BuyWorker();
    void OpenUpgrades();
    /// An action for a button that the tutorial has no use for, and keeps from reacting.
    engine::Action AfterTutorial(std::function<void()> action);

private:
    static bool Reacts(Tutorial::Step step);
    static engine::Sequence CD(engine::Ref<engine::Button> button, float seconds);
};

}  // namespace army
