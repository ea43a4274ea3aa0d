/*
 * Builds one table of text settings from three sources, each overriding the one before: the
 * settings.json of the assets, the one in the profile, and the --set options. The first decides
 * which keys exist, and the others may only change those. A faulty entry is logged and skipped,
 * which leaves the earlier value in place, and one notice at the end of Load stands for all the
 * faults. Setting and SettingList read the table from the run's state, so LoadSettings has to come
 * before them.
 */
#include "engine/platform/settings.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/platform/desktop/desktop.h"
#include "engine/platform/files.h"
#include "engine/platform/notice.h"

namespace engine {
namespace {

using Json = nlohmann::json;

/// The settings that take one of a few words.
constexpr std::pair<std::string_view, std::string_view> switches[] = {
    {"ads", "on|off"},
    {"network", "online|offline|detect"},
};

class Settings {
public:
    void Load() {
        for (const auto& [key, value] : Read(AssetPath("settings.json"))) {
            // A value that is not text leaves its key undefined, so a later override of that key
            // counts as unknown.
            if (value.is_string()) values_[key] = value;
        }

        const std::filesystem::path own = ProfilePath("settings.json");
        // A missing file gives neither true nor an error, so a profile without settings of its own
        // is no fault.
        if (std::error_code error; exists(own, error) || error) {  // such as a link loop: it is there, and unreadable
            for (const auto& [key, value] : Read(own)) Override(own.string(), key, value);
            RejectUnknown(own.string());
        }

        for (const std::string& assignment : desktop::Options().settings) Override(assignment);
        RejectUnknown("--set");
        if (faulty_) ShowNotice("Cài đặt có lỗi. Phần bị lỗi đã được bỏ qua.");
    }

    // The reference stays valid while other keys are added, as std::map does not move its entries.
    // SettingList relies on this for the pieces it splits.
    const std::string& Get(std::string_view key) {
        if (const auto found = values_.find(key); found != values_.end()) return found->second;
        LogError("{} has no setting \"{}\"", AssetPath("settings.json").string(), key);
        return values_[std::string(key)];  // so that it is said once
    }

private:
    Json::object_t Read(const std::filesystem::path& file) {
        const std::optional<std::string> text = ReadFile(file);
        // An unreadable file is parsed as empty text, which is no JSON either. Both cases so reach
        // the one Reject below, where the optional tells them apart.
        Json json = Json::parse(text.value_or(""), nullptr, /*allow_exceptions=*/false);
        if (json.is_object()) return std::move(json.get_ref<Json::object_t&>());
        Reject(file.string(), text ? "this is not a well-formed JSON object" : "the file cannot be read");
        return {};
    }

    void Override(const std::string& assignment) {
        // Only the first equals sign divides, so "a=b=c" gives the key "a" the value "b=c".
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos) return Reject("--set", fmt::format("\"{}\" is not KEY=VALUE", assignment));
        Override("--set", assignment.substr(0, equals), assignment.substr(equals + 1));
    }

    void Override(std::string_view source, const std::string& key, const Json& value) {
        if (!values_.contains(key)) return unknown_.push_back(key);
        if (!value.is_string()) return Reject(source, fmt::format("\"{}\" takes a text in quotes", key));
        const std::string text = value;
        for (const auto& [name, words] : switches) {
            // The whole word must match: "ads" takes "on", but "On" is rejected and the old value
            // stays.
            if (name == key && std::ranges::count(Split(words, '|'), text) == 0) {
                return Reject(source, fmt::format("\"{}\" takes {}, not \"{}\"", key, words, text));
            }
        }
        values_[key] = text;
    }

    void Reject(std::string_view source, std::string_view fault, std::string_view them = "it") {
        LogError("{}: {}; ignoring {}", source, fault, them);
        faulty_ = true;
    }

    /// In one line, however many there are.
    void RejectUnknown(std::string_view source) {
        constexpr std::size_t namesShown = 3;
        if (unknown_.empty()) return;
        Reject(source, "there is no setting " + QuoteSome(unknown_, namesShown), unknown_.size() == 1 ? "it" : "them");
        // The next source must not be blamed for these names.
        unknown_.clear();
    }

    std::map<std::string, std::string, std::less<>> values_;
    std::vector<std::string> unknown_;  // keys of the source being read that name no setting
    bool faulty_ = false;
};

}  // namespace

void desktop::LoadSettings() {
    RunState<Settings>().Load();
}

std::string Setting(std::string_view key) {
    return RunState<Settings>().Get(key);
}

std::vector<std::string> SettingList(std::string_view key) {
    std::vector<std::string> items;
    for (const std::string_view item : Split(RunState<Settings>().Get(key), ',')) {
        // Blank items are dropped, so "a, ,b," gives just "a" and "b".
        if (!Trim(item).empty()) items.emplace_back(Trim(item));
    }
    return items;
}

}  // namespace engine
