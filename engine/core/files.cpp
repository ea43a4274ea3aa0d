#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A descriptor of a plain file, or none. Opening never waits: a pipe or a device opened as a file would hold the
/// caller until something came through it, and a pipe with no reader at the other end refuses to be opened at once.
class PlainFile {
public:
    PlainFile(const fs::path& path, int flags) : descriptor_(open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644)) {
        struct stat status {};
        if (descriptor_ >= 0 && (fstat(descriptor_, &status) != 0 || !S_ISREG(status.st_mode))) {
            close(std::exchange(descriptor_, -1));
            errno = EINVAL;
        }
        if (descriptor_ >= 0) size_ = status.st_size;
        error_ = descriptor_ < 0 ? errno : 0;
    }
    ~PlainFile() {
        if (descriptor_ >= 0) close(descriptor_);
    }
    PlainFile(const PlainFile&) = delete;
    PlainFile& operator=(const PlainFile&) = delete;

    explicit operator bool() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    std::uintmax_t size() const { return size_; }
    /// Why it could not be opened.
    std::error_code error() const { return {error_, std::generic_category()}; }

    bool Write(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t written = write(descriptor_, bytes.data(), bytes.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            bytes.remove_prefix(written);
        }
        return true;
    }

    /// Gives up the descriptor, for the caller to close.
    int Release() { return std::exchange(descriptor_, -1); }

    /// Closes it, and tells whether all that was written has reached the system.
    bool Close() { return close(std::exchange(descriptor_, -1)) == 0; }

private:
    int descriptor_;
    std::uintmax_t size_ = 0;
    int error_ = 0;
};

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path, std::uintmax_t sizeLimit) {
    const PlainFile file(path, O_RDONLY);
    if (!file || file.size() > sizeLimit) return std::nullopt;

    std::string bytes(file.size(), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t read = pread(file.descriptor(), bytes.data() + done, bytes.size() - done, done);
        if (read < 0 && errno == EINTR) continue;
        if (read <= 0) return std::nullopt;  // it was shortened while being read
        done += read;
    }
    return bytes;
}

MappedFile::MappedFile(const fs::path& path) {
    const PlainFile file(path, O_RDONLY);
    if (!file || file.size() == 0) return;
    void* start = mmap(nullptr, file.size(), PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.descriptor(), 0);
    if (start == MAP_FAILED) return;
    start_ = start;
    size_ = file.size();
}

MappedFile::~MappedFile() {
    if (start_) munmap(start_, size_);
}

FileReader::FileReader(const fs::path& path) {
    PlainFile file(path, O_RDONLY);
    if (!file) return;
    size_ = file.size();
    descriptor_ = file.Release();
}

FileReader::~FileReader() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::optional<std::string_view> FileReader::Read(std::uintmax_t offset, std::size_t count) {
    constexpr std::size_t readAhead = 16 << 10;  // bytes: a level's cells and more, while a large read takes no more
    if (descriptor_ < 0 || offset > size_ || count > size_ - offset) return std::nullopt;
    if (offset < readFrom_ || offset + count > readFrom_ + read_.size()) {
        read_.resize(std::min<std::uintmax_t>(std::max(count, readAhead), size_ - offset));
        readFrom_ = offset;
        for (std::size_t done = 0; done < read_.size();) {
            const ssize_t read = pread(descriptor_, read_.data() + done, read_.size() - done, offset + done);
            if (read < 0 && errno == EINTR) continue;
            if (read <= 0) {
                read_.resize(done);  // it was shortened
                break;
            }
            done += read;
        }
        if (count > read_.size()) return std::nullopt;
    }
    return std::string_view(read_).substr(offset - readFrom_, count);
}

bool WriteFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    if (fs::is_other(path, error)) return false;  // the rename would put a plain file in place of a device or a pipe
    fs::create_directories(path.parent_path(), error);

    // What lies where the draft goes is an earlier draft, or something planted there: it goes, link or not, and the
    // draft is made anew, so that nothing is written through a link nor put in place as one.
    const fs::path draft = path.string() + ".part";
    if (unlink(draft.c_str()) != 0 && errno != ENOENT) return false;
    PlainFile file(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!file) return false;
    const bool isWritten = file.Write(bytes) && file.Close();
    if (isWritten) fs::rename(draft, path, error);
    if (isWritten && !error) return true;
    fs::remove(draft, error);
    return false;
}

std::error_code AppendToFile(const fs::path& path, std::string_view bytes) {
    PlainFile file(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW);
    if (!file) return file.error();
    if (!file.Write(bytes) || !file.Close()) return {errno, std::generic_category()};
    return {};
}

fs::path AssetPath(std::string_view relativePath) {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder / relativePath;
}

}  // namespace engine
