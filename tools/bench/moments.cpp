#include "tools/bench/moments.h"

#include "engine/engine.h"

namespace bench {

using namespace engine;
using harness::Harness;

namespace {

/// Circles round the middle of the screen.
class Drifter : public Component {
    void OnFrame() override { object().Translate(Perpendicular(object().position()) * 0.3f * Time::Delta()); }
};

/// The stage with the most wall pieces, once four enemies are out and the player is firing.
void ReachTankBattle(Harness& player) {
    Prefs::SetInt("max_level", 26);
    player.Tap("PlayTank");
    player.Wait(0.6f);
    for (const char* button : {"OnClickPlayer1", "clickRight", "startGame:7"}) player.Tap(button);
    player.Wait(10);
    Input::Feed(KeyDown{"Space"});
}

constexpr Moment moments[] = {
    {"hub", [](Harness&) {}},
    {"quiz", [](Harness& player) { player.Tap("OnPlayButtonClick"); }},
    {"tank", ReachTankBattle},
};

}  // namespace

std::span<const Moment> Moments() {
    return moments;
}

Template Swarm(int moving, int inactive) {
    return [=](Object& scene) {
        for (int i = 0; i < moving + inactive; ++i) {
            Object& drifter =
                AddSprite(scene, "Drifter", "ui/spark", {Random().Float(-3, 3), Random().Float(-3, 3)}).object();
            drifter.Add<Drifter>();
            drifter.SetActive(i < moving);
        }
    };
}

}  // namespace bench
