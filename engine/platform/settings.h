// The run's ids, addresses and switches: the packaged settings.json, overlaid by the profile's, then by --set.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A key that the packaged file lacks is an error, and reads as empty.
std::string Setting(std::string_view key);

/// The items of a setting that is a list with commas between.
std::vector<std::string> SettingList(std::string_view key);

}  // namespace engine
