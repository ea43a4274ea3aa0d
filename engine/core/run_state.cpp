/*
 * Keeps the clean-ups as a stack and runs them last in, first out.
 */
#include "engine/core/run_state.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>> cleanUps;

}  // namespace

void AtRunEnd(std::function<void()> cleanUp) {
    cleanUps.push_back(std::move(cleanUp));
}

void EndRun() {
    while (!cleanUps.empty()) {
        // Taken off the stack before it is called, so a clean-up may register another, which this
        // loop then runs too.
        const std::function<void()> cleanUp = std::move(cleanUps.back());
        cleanUps.pop_back();
        cleanUp();
    }
}

}  // namespace engine
