// Where the app keeps files of its own. The folders need not exist yet: WriteFile creates them.
#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// A file in the folder that outlives the run.
std::filesystem::path ProfilePath(std::string_view relativePath);

/// A file that nobody would miss.
std::filesystem::path CachePath(std::string_view relativePath);

/// The profile folder of a run that names none.
std::filesystem::path DefaultProfile();

}  // namespace engine
