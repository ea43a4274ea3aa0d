// State that lives for one run of the app: the place for what would otherwise be static.
#pragma once

#include <functional>
#include <memory>

namespace engine {

/// Has `cleanUp` called when the run ends, before everything that was registered earlier.
void AtRunEnd(std::function<void()> cleanUp);

/// Drops all run state, so that the next run in this process starts afresh.
void EndRun();

/// The run's one T, made when it is first asked for. It outlives scenes, and no other run sees it.
template <class T>
T& RunState() {
    static std::unique_ptr<T> state;
    if (!state) {
        state = std::make_unique<T>();
        AtRunEnd([] { state.reset(); });
    }
    return *state;
}

}  // namespace engine
