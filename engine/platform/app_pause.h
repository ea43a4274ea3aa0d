// Tells when the app is paused: while an ad covers it, or its window is minimised.
#pragma once

#include "engine/core/event.h"

namespace engine {

/// Reached through `RunState<AppPause>()`.
class AppPause {
public:
    Event<bool> changed;     // true on pausing, false on resuming
    bool minimised = false;  // kept by the window

    /// For the frame loop.
    void Update(bool covered) {
        const bool paused = covered || minimised;
        if (std::exchange(paused_, paused) != paused) changed.Raise(paused);
    }

private:
    bool paused_ = false;
};

}  // namespace engine
