#include "engine/core/files.h"

#include <fstream>

namespace engine {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
    constexpr std::uintmax_t sizeLimit = 64 << 20;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > sizeLimit) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    if (fs::is_other(path, error)) return false;  // the rename would put a plain file in place of a device or a pipe
    fs::create_directories(path.parent_path(), error);

    const fs::path draft = path.string() + ".part";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    if (file) fs::rename(draft, path, error);
    if (file && !error) return true;
    fs::remove(draft, error);
    return false;
}

fs::path AssetPath(std::string_view relativePath) {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder / relativePath;
}

}  // namespace engine
