/*
 * Passes each entry to the listener within the call that records it; nothing is queued or kept for
 * a listener that comes later.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/run_state.h"

namespace engine {
namespace {

struct Journal {
    std::function<void(const JournalEntry&)> listener;
};

}  // namespace

void ListenToJournal(std::function<void(const JournalEntry&)> listener) {
    RunState<Journal>().listener = std::move(listener);
}

void Record(std::string kind, std::vector<JournalEntry::Argument> arguments) {
    if (const auto& listener = RunState<Journal>().listener) {
        listener({std::move(kind), std::move(arguments)});
    } else if (kind == "error") {
        // The first argument must be a string: an empty list or a number there throws.
        fmt::print(stderr, "error: {}\n", std::get<std::string>(arguments.at(0)));
    }
}

}  // namespace engine
