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

constexpr Moment moments[] = {
    {"hub", [](Harness&) {}},
    {"quiz", [](Harness& player) { player.Tap("OnPlayButtonClick"); }},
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
