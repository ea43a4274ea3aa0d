// The preference store: integers and strings that outlive the run.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace engine {

/// Reading costs a look-up in memory. A change is saved as it is made, and survives the process being killed. One that
/// meets a lock is saved soon after, or at the end of the run.
class Prefs {
public:
    using Value = std::variant<std::int64_t, std::string>;

    static std::optional<Value> Find(const std::string& key);
    static bool Has(const std::string& key) { return Find(key).has_value(); }

    // A value of the other type, or one that does not fit, reads as `fallback`.
    static int GetInt(const std::string& key, int fallback = 0);
    /// For what is counted up: a stored value is brought into the range from 0 to a billion.
    static int GetCount(const std::string& key, int fallback = 0) {
        return std::clamp(GetInt(key, fallback), 0, 1'000'000'000);
    }
    static std::string GetString(const std::string& key, std::string fallback = "");

    static void SetInt(const std::string& key, int value);
    static void SetString(const std::string& key, std::string value);
    static void DeleteAll();

    /// Tries again to save the changes that could not be saved when they were made.
    static void Flush();
};

}  // namespace engine
