// The moments at which the app works hardest.
#pragma once

#include <span>

#include "engine/core/object.h"
#include "tools/harness/harness.h"

namespace bench {

struct Moment {
    const char* name;
    /// Plays from the hub up to the moment.
    void (*reach)(harness::Harness&);
    /// Keeps it going, before each frame that is measured.
    void (*sustain)(int frame) = [](int) {};
};

std::span<const Moment> Moments();

/// A scene of that many moving sprites, each with a frame hook, and that many inactive ones.
engine::Template Swarm(int moving, int inactive);

}  // namespace bench
