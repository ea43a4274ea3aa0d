// The SQLite file behind the preferences.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/platform/prefs.h"

struct sqlite3;

namespace engine::desktop {

/// Whatever fails here throws a Failure.
class PrefsFile {
public:
    using Values = std::map<std::string, Prefs::Value>;

    struct Failure : std::runtime_error {
        explicit Failure(int code);
        bool damaged;  // the fault lies in the file's bytes, not in a lock, the folder or the disk
    };

    enum class Access {
        readWrite,  // creates the file if need be
        snapshot,   // needs no lock and no right to write, and may miss the latest changes
    };

    PrefsFile(const std::filesystem::path& path, Access access);

    Values Read();
    /// Gets the first write, which alone waits for the disk, out of the way of the frames.
    void PrepareToWrite();
    /// Committed when it returns. No value deletes the key.
    void Write(const std::string& key, const std::optional<Prefs::Value>& value);

private:
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace engine::desktop
