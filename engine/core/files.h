// Reading and writing whole files, and where the packaged ones are.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The file's bytes; nothing if it is not a plain file, cannot be read, or is larger than any file of ours.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Creates the folder if need be, and replaces the file in one step, so that a crash leaves the old one or the new.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// A file or folder among the baked assets, which lie beside the program.
std::filesystem::path AssetPath(std::string_view relativePath);

}  // namespace engine
