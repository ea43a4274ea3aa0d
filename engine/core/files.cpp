#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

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

MappedFile::MappedFile(const fs::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    void* start = error || size == 0 ? MAP_FAILED : mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file, 0);
    close(file);
    if (start == MAP_FAILED) return;
    start_ = start;
    size_ = size;
}

MappedFile::~MappedFile() {
    if (start_) munmap(start_, size_);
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
