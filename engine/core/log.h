// The run's journal: log lines, errors, and everything the app does to the world outside.
#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct JournalEntry {
    using Argument = std::variant<std::string, std::int64_t>;

    std::string kind;  // log, error, analytics, url, share, notify, ad, score or sound
    std::vector<Argument> arguments;

    bool operator==(const JournalEntry&) const = default;
};

/// Sends this run's journal to `listener`. Without one, errors go to standard error and the rest is dropped.
void ListenToJournal(std::function<void(const JournalEntry&)> listener);

void Record(std::string kind, std::vector<JournalEntry::Argument> arguments);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    Record("log", {fmt::format(format, std::forward<Args>(args)...)});
}

/// Something went wrong and the app carries on. It fails any test that does not expect it.
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Record("error", {fmt::format(format, std::forward<Args>(args)...)});
}

}  // namespace engine
