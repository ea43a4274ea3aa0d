// Measures what a frame costs, and prints a table.
#include "engine/engine.h"
#include "engine/render/drawing.h"
#include "tools/harness/harness.h"

namespace {

using namespace engine;

/// Circles round the middle of the screen.
class Drifter : public Component {
    void OnFrame() override { object().Translate(Perpendicular(object().position()) * 0.3f * Time::Delta()); }
};

void AddDrifters(Object& scene, int count, bool active) {
    for (int i = 0; i < count; ++i) {
        Object& drifter = AddSprite(scene, "Drifter", "ui/spark", {Random().Float(-3, 3), Random().Float(-3, 3)}).object();
        drifter.Add<Drifter>();
        drifter.SetActive(active);
    }
}

void Measure(const char* what, int moving, int inactive) {
    harness::Harness harness;
    harness.Launch({{"Bench", [=](Object& scene) {
                         AddDrifters(scene, moving, true);
                         AddDrifters(scene, inactive, false);
                     }}});
    harness.Wait(1);
    harness.TakeStats();
    harness.Wait(30);
    const harness::FrameStats stats = harness.TakeStats();
    fmt::print("{:<44} {:>8.4f} {:>8.4f} {:>11}\n", what, stats.meanMs, stats.p99Ms, DrawToWindow());
}

}  // namespace

int main() {
    fmt::print("{:<44} {:>8} {:>8} {:>11}\n", "a frame's work, drawing apart", "mean ms", "p99 ms", "draw calls");
    Measure("nothing", 0, 0);
    Measure("5,000 inactive sprites", 0, 5000);
    Measure("1,000 moving sprites", 1000, 0);
    Measure("1,000 moving and 5,000 inactive sprites", 1000, 5000);
}
