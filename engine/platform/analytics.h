// The two analytics services.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Analytics {
public:
    using Value = std::variant<std::string, std::int64_t>;
    using Parameters = std::map<std::string, Value>;

    // The event service.
    static void LogEvent(const std::string& event);
    static void LogEvent(const std::string& event, const std::string& parameter, const Value& value);

    /// The second service.
    static void CustomEvent(const std::string& event, const Parameters& parameters);
};

}  // namespace engine
