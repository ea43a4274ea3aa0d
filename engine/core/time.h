// The run's clocks, in seconds. They advance by frames, never by the machine's time.
#pragma once

#include <cstdint>

#include "engine/core/run_state.h"

namespace engine {

class Time {
public:
    static constexpr int framesPerSecond = 60;
    static constexpr float frame = 1.0f / framesPerSecond;  // real time, on every display
    static constexpr float step = 0.02f;                    // game time between two physics steps

    /// The game time that this frame lasts. Step hooks use `step` instead.
    static float Delta() { return Clock().delta; }
    /// Game time since the run began.
    static double Now() { return Clock().now; }
    /// The frames since the run began, in seconds, whatever the time scale: the real time of the waits, tweens and
    /// particles that ignore the scale.
    static double FrameClock() { return static_cast<double>(Clock().frames) / framesPerSecond; }
    static std::int64_t FrameCount() { return Clock().frames; }

    static float Scale() { return Clock().scale; }
    /// From the next frame on, game time runs that many times as fast as real time. 0 stops it, and physics with it.
    static void SetScale(float scale);

    /// Whether the clock reading `now` has reached `mark`, allowing for the rounding of many added frames.
    static bool Reached(double now, double mark) { return now >= mark - 1e-5; }

    // For the frame loop.

    /// Moves the clocks on by a frame; game time only if `gameRuns`.
    static void BeginFrame(bool gameRuns);
    /// Counts off the next physics step, if game time has reached it.
    static bool TakeStep();
    static std::int64_t StepCount() { return Clock().steps; }
    /// How far game time is from the last physics step (0) to the next (1).
    static float StepProgress();

private:
    struct State {
        std::int64_t frames = 0;
        std::int64_t steps = 0;
        double now = 0;
        double sinceStep = 0;
        float delta = 0;
        float scale = 1;
    };

    static State& Clock() { return RunState<State>(); }
};

}  // namespace engine
