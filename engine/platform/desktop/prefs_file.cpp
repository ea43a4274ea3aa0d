#include "engine/platform/desktop/prefs_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "engine/platform/address.h"

namespace engine::desktop {
namespace {

constexpr int patienceMs[] = {500, 5, 1000};  // by PrefsFile::Patience

// A commit goes to the log without waiting for the disk. Folding the log into the file does wait, so that is left to
// the end of the run, unless the log grows to 40 MB.
constexpr const char* setUp = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA wal_autocheckpoint = 10000;
    CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
)";

/// SQLite would wait on a pipe for as long as nothing came through it, and of a file it cannot open it says no more
/// than that, whether the file is missing or there and out of reach.
void CheckCanOpen(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_type type = status(path, error).type();
    if (type == std::filesystem::file_type::not_found) return;  // SQLite makes it
    if (error) throw PrefsFile::Failure(error);
    if (type != std::filesystem::file_type::regular) throw PrefsFile::Failure(SQLITE_NOTADB);
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) throw PrefsFile::Failure(std::error_code(errno, std::generic_category()));
    close(file);
}

int Check(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw PrefsFile::Failure(code);
    return code;
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) { Check(sqlite3_prepare_v2(database, sql, -1, &handle_, nullptr)); }
    ~Statement() { sqlite3_finalize(handle_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int place, std::int64_t number) { Check(sqlite3_bind_int64(handle_, place, number)); }
    void Bind(int place, const std::string& text) {
        Check(sqlite3_bind_text64(handle_, place, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }

    /// Whether there is another row.
    bool Step() { return Check(sqlite3_step(handle_)) == SQLITE_ROW; }

    std::string Text(int column) {
        const unsigned char* text = sqlite3_column_text(handle_, column);
        return {text, text + sqlite3_column_bytes(handle_, column)};
    }

    std::optional<Prefs::Value> Value(int column) {
        switch (sqlite3_column_type(handle_, column)) {
            case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(handle_, column)};
            case SQLITE_TEXT: return Text(column);
            default: return std::nullopt;
        }
    }

private:
    sqlite3_stmt* handle_ = nullptr;
};

}  // namespace

// Our statements are sound, so a plain error means that the tables are not ours.
PrefsFile::Failure::Failure(int code)
    : std::runtime_error(sqlite3_errstr(code)),
      damaged(code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR),
      unreadable(false) {}

PrefsFile::Failure::Failure(const std::error_code& unreadable)
    : std::runtime_error(unreadable.message()), damaged(false), unreadable(true) {}

PrefsFile::PrefsFile(const std::filesystem::path& path, Access access) : database_(nullptr, sqlite3_close) {
    CheckCanOpen(path);
    const std::string address =
        "file:" + EscapeForAddress(path.string()) + (access == Access::snapshot ? "?mode=ro&immutable=1" : "");
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(address.c_str(), &opened,
                                     SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    database_.reset(opened);
    Check(code);

    // Until the file has proved sound, closing it must leave it and its log as they are.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    SetPatience(Patience::atStart);
    if (access == Access::readWrite) Execute(setUp);
}

PrefsFile::Values PrefsFile::Read() {
    Statement check(database_.get(), "PRAGMA integrity_check");
    if (!check.Step() || check.Text(0) != "ok") throw Failure(SQLITE_CORRUPT);

    Values values;
    for (Statement rows(database_.get(), "SELECT key, value FROM prefs"); rows.Step();) {
        if (auto value = rows.Value(1)) values[rows.Text(0)] = std::move(*value);
    }
    return values;
}

void PrefsFile::PrepareToWrite() {
    sqlite3_db_config(database_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    Execute("PRAGMA user_version = 1");
}

void PrefsFile::Write(const Changes& changes) {
    Execute("BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : changes) {
            Statement change(database_.get(),
                             value ? "REPLACE INTO prefs VALUES (?, ?)" : "DELETE FROM prefs WHERE key = ?");
            change.Bind(1, key);
            if (value) std::visit([&change](const auto& held) { change.Bind(2, held); }, *value);
            change.Step();
        }
        Execute("COMMIT");
    } catch (const Failure&) {
        if (!sqlite3_get_autocommit(database_.get()))
            sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void PrefsFile::SetPatience(Patience patience) {
    sqlite3_busy_timeout(database_.get(), patienceMs[static_cast<int>(patience)]);
}

bool PrefsFile::HasMoved() {
    int moved = 0;
    return sqlite3_file_control(database_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

void PrefsFile::Execute(const char* sql) {
    Check(sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace engine::desktop
