/*
 * Moves a worker up and down one column between the mine and the castle, and pays the player for
 * each load brought down. _haveGold alone decides the direction, the speed and which end to watch
 * for; Carry changes it together with the costume. Workers come from a pool, so OnEnable has to
 * clear the place and load of an earlier use.
 */
#include "games/army/battle/worker.h"

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "games/army/battle/all_game.h"
#include "games/army/hero_game.h"

namespace army {

using engine::Ref;
using engine::Time;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec2 start{-8, -1};
constexpr float mineY = 2;
constexpr float castleY = -2;
constexpr float emptySpeed = 0.8f;  // units per second
constexpr float ladenSpeed = 0.4f;
constexpr int coinsPerTrip = 30;
constexpr float highlightSeconds = 1.5f;  // real time

}  // namespace

void Worker::OnEnable() {
    object().SetPosition(Vec3{start, 1});
    Carry(false);
    highlight->SetActive(true);
    // Scaled to last 1.5 real seconds: at a time scale of 1.5 it waits 2.25 game seconds.
    Delay("HideHighlight", highlightSeconds * Time::Scale(), [this] { highlight->SetActive(false); });
}

void Worker::OnFrame() {
    if (MainGame::StateReset()) {
        std::erase(AllGame::current->_listWorker, Ref(*this));
        return object().SetActive(false);
    }
    figure->SetPace(MainGame::InBattle() ? 1 : 0);
    if (!MainGame::InBattle()) return;

    // A full round is 4 units up in 5 seconds and 4 down in 10, which makes 30 coins every 15
    // seconds.
    const float y = object().position().y + (_haveGold ? -ladenSpeed : emptySpeed) * Time::Delta();
    object().SetPosition(Vec3{start.x, y, y});
    if (!_haveGold && y >= mineY) {
        Carry(true);
    } else if (_haveGold && y <= castleY) {
        HeroGame::instance->Coin.Add(coinsPerTrip);
        Carry(false);
    }
}

void Worker::Carry(bool gold) {
    _haveGold = gold;
    figure->Wear(WorkerCostume(gold));
    figure->Play(Pose::run);
    figure->Sparkle();
}

}  // namespace army
