// Reading and writing whole files, and where the packaged ones are.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The most that any file of ours holds, in bytes.
inline constexpr std::uintmax_t largestFile = 64 << 20;

/// The file's bytes; nothing if it is not a plain file, cannot be read, or is larger than `sizeLimit`.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::uintmax_t sizeLimit = largestFile);

/// A file's bytes where the system keeps them, for a large one that is read once: a copy would first have to touch as
/// much fresh memory. Empty if it is not a plain file or cannot be read. Only for files of the app's own: one that
/// another program shortens while it is mapped faults where it is read.
class MappedFile {
public:
    explicit MappedFile(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::string_view bytes() const { return {static_cast<const char*>(start_), size_}; }

private:
    void* start_ = nullptr;
    std::size_t size_ = 0;
};

/// A plain file read a part at a time where the reader asks, for one of which only some parts are needed, or not all at
/// once. A file shortened meanwhile reads as ending there.
class FileReader {
public:
    explicit FileReader(const std::filesystem::path& path);
    ~FileReader();
    FileReader(const FileReader&) = delete;
    FileReader& operator=(const FileReader&) = delete;

    /// Whether it is a plain file that could be opened.
    explicit operator bool() const { return descriptor_ >= 0; }
    /// As it was when it was opened, in bytes.
    std::uintmax_t size() const { return size_; }
    /// The `count` bytes from `offset` on, good until the next read; nothing if the file ends before them.
    std::optional<std::string_view> Read(std::uintmax_t offset, std::size_t count);

private:
    int descriptor_ = -1;
    std::uintmax_t size_ = 0;
    std::string read_;  // a little more than was last asked for, as many small reads follow one another
    std::uintmax_t readFrom_ = 0;
};

/// Creates the folder if need be, and replaces the file in one step, so that a crash leaves the old one or the new.
/// A link in the file's place is replaced, never written through. False, at once, if the file is a device or a pipe.
bool WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Adds the bytes at the end of a plain file, which is created if need be; a link there is refused, not followed.
/// Gives the reason if it cannot.
std::error_code AppendToFile(const std::filesystem::path& path, std::string_view bytes);

/// A file or folder among the baked assets, which lie beside the program.
std::filesystem::path AssetPath(std::string_view relativePath);

}  // namespace engine
