/*
 * Answers the buttons of the battle. A press must first get past Reacts, which wants a running
 * battle and a tutorial that allows the step, and a purchase must then get past CanPay. PickUnit,
 * BuyWorker and OpenUpgrades report their step to the tutorial last, so a refused press does not
 * move it on.
 */
#include "games/army/hud/battle_hud.h"

#include "engine/animation/motions.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/render/visual.h"
#include "engine/ui/button.h"
#include "games/army/battle/all_game.h"
#include "games/army/battle/player_temp.h"
#include "games/army/battle/pools.h"
#include "games/army/battle/worker.h"
#include "games/army/hero_game.h"
#include "games/army/hero_sound.h"
#include "games/army/hud/texts.h"
#include "games/army/screens/iap_coin1.h"
#include "games/army/screens/state_update_skill.h"

namespace army {

using engine::Action;
using engine::Button;
using engine::CanvasGroup;
using engine::Pulse;
using engine::Ref;
using engine::Seconds;
using engine::Sequence;

bool BattleHud::Reacts(Tutorial::Step step) {
    return MainGame::InBattle() && Tutorial::instance->Allows(step);
}

bool BattleHud::CanPay(int price) {
    if (HeroGame::instance->Coin.value() >= price) return true;
    TextDialog::instance->Announce("You don't have enough Coin! ", 1);
    IAP_COIN1::instance->ShowIAP();
    return false;
}

void BattleHud::PickUnit(Element element) {
    // Only the fire button takes part in the tutorial's pick step; the other elements wait until
    // it is over.
    if (!Reacts(element == fire ? Tutorial::pickUnit : Tutorial::over)) return;
    if (!CanPay(PlayerTemp::instance->Price())) return;
    PlayerTemp::instance->CreatePlayerTemp(element);
    Tutorial::instance->Pass(Tutorial::pickUnit);
}

void BattleHud::BuyWorker() {
    // Reacts has to come first, because CanPay opens the exchange when coins are short, which a
    // blocked button must not do. Exactly 250 coins are enough.
    if (!Reacts(Tutorial::buyWorker) || !CanPay(Define::CostWorker)) return;
    HeroGame::instance->Coin.Add(-Define::CostWorker);
    Worker& worker = HeroPoolPlayer::Take<Worker>(Pooled::worker);
    worker.object().SetActive(true);
    // Worker::OnFrame takes it off this list again when the game resets.
    AllGame::current->_listWorker.emplace_back(worker);
    Start(CD(workerButton, Define::TimeCD));
    HeroSound::Play(Fx::workerBought);
    Tutorial::instance->Pass(Tutorial::buyWorker);
}

void BattleHud::OpenUpgrades() {
    if (!Reacts(Tutorial::openUpgrades)) return;
    StateUpdateSkill::instance->InitState();
    Tutorial::instance->Pass(Tutorial::openUpgrades);
}

Action BattleHud::AfterTutorial(std::function<void()> action) {
    return {*this, [action = std::move(action)] {
                // Asked at each press and not when the action is made, so a button set up during
                // the tutorial starts to react once that is over.
                if (Reacts(Tutorial::over)) action();
            }};
}

// The button is passed by value because it is used again after the wait, when a reference to the
// caller's own could be dangling.
Sequence BattleHud::CD(Ref<Button> button, float seconds) {
    constexpr float restingAlpha = 120.0f / 255;
    button->object().Get<CanvasGroup>()->alpha = restingAlpha;
    button->SetEnabled(false);
    co_await Seconds(seconds);
    button->object().Get<CanvasGroup>()->alpha = 1;
    button->SetEnabled(true);
    Pulse(button->object(), 1.15f);
}

}  // namespace army
