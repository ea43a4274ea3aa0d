/*
 * Writes each analytics event to the run's journal and to a log file in the profile, and sends
 * nothing over a network. The public calls differ only in the service name and parameters that
 * they pass to Send.
 */
#include "engine/platform/analytics.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/platform/desktop/desktop.h"
#include "engine/platform/files.h"

namespace engine {
namespace {

constexpr std::uintmax_t fileLimit = 256 << 10;  // bytes; a full file takes the place of the one before

void Keep(const nlohmann::ordered_json& record) {
    const std::filesystem::path file = ProfilePath("analytics.jsonl");
    std::error_code error;
    // The size is checked before appending, so the last record may carry a file past 262144 bytes.
    // A missing file sets `error` and skips the renaming. If renaming fails, the record is
    // dropped.
    if (const std::uintmax_t size = file_size(file, error); !error && size >= fileLimit) {
        rename(file, ProfilePath("analytics.old.jsonl"), error);
        if (error) return desktop::ReportUnwritableLog(file, error.message());
    }
    desktop::AppendRecord(file, record);
}

void Send(const char* service, const std::string& event, const Analytics::Parameters& parameters) {
    std::vector<JournalEntry::Argument> arguments{event};
    nlohmann::ordered_json record{{"time", std::time(nullptr)}, {"service", service}, {"event", event}};
    for (const auto& [name, value] : parameters) {
        // The journal takes a flat list: event "level" with "number" = 3 gives level, number, 3,
        // while the file's record nests {"number": 3} under "parameters".
        arguments.insert(arguments.end(), {name, value});
        nlohmann::ordered_json& field = record["parameters"][name];
        std::visit([&field](const auto& held) { field = held; }, value);
    }
    Record("analytics", std::move(arguments));
    Keep(record);
}

}  // namespace

void Analytics::LogEvent(const std::string& event) {
    Send("events", event, {});
}

void Analytics::LogEvent(const std::string& event, const std::string& parameter, const Value& value) {
    Send("events", event, {{parameter, value}});
}

void Analytics::CustomEvent(const std::string& event, const Parameters& parameters) {
    Send("custom", event, parameters);
}

}  // namespace engine
