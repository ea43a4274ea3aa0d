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
    using Changes = std::map<std::string, std::optional<Prefs::Value>>;  // no value deletes the key

    struct Failure : std::runtime_error {
        explicit Failure(int code);
        /// The file is there, but this process may not open it.
        explicit Failure(const std::error_code& unreadable);
        bool damaged;     // the fault lies in the file's bytes, not in a lock, the folder or the disk
        bool unreadable;  // what the file holds is out of reach, and may well be whole
    };

    enum class Access {
        readWrite,  // creates the file if need be
        snapshot,   // needs no lock and no right to write, and may miss the latest changes
    };

    PrefsFile(const std::filesystem::path& path, Access access);

    Values Read();
    /// Gets the first write, which alone waits for the disk, out of the way of the frames.
    void PrepareToWrite();
    /// All or none of them are committed when it returns.
    void Write(const Changes& changes);

    /// How long a write waits for another copy of the app to finish its own.
    enum class Patience {
        atStart,  // as it opens: no frame is drawn yet
        inPlay,   // no frame may wait long
        atExit,   // the last writes, though not so long that quitting seems to hang
    };
    void SetPatience(Patience patience);

    /// Whether the file at its path is no longer the one open: it was deleted, or another was put there. One stat.
    bool HasMoved();

private:
    void Execute(const char* sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace engine::desktop
