/*
 * Advances game time by a scaled sixtieth of a second per frame and pays it out in fixed physics
 * steps.
 */
#include "engine/core/time.h"

#include "engine/core/math.h"

namespace engine {

void Time::SetScale(float scale) {
    Clock().scale = std::max(scale, 0.0f);
}

void Time::BeginFrame(bool gameRuns) {
    State& clock = Clock();
    const double delta = gameRuns ? static_cast<double>(clock.scale) / framesPerSecond : 0;
    ++clock.frames;
    clock.delta = static_cast<float>(delta);
    clock.now += delta;
    clock.sinceStep += delta;
}

bool Time::TakeStep() {
    State& clock = Clock();
    // Meant to be called until it gives false. At scale 1 the first frame adds about 0.0167 and
    // yields no step; the second reaches 0.0333, yields one and leaves 0.0133.
    if (!Reached(clock.sinceStep, step)) return false;
    clock.sinceStep -= step;
    ++clock.steps;
    return true;
}

float Time::StepProgress() {
    // Reached allows a step slightly early, which can leave sinceStep just below 0; the clamp
    // hides that.
    return Clamp01(static_cast<float>(Clock().sinceStep) / step);
}

}  // namespace engine
