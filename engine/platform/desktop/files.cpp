/*
 * Builds the paths of the profile and cache, reports files that could not be read or written, and
 * appends records to logs. Failures of saved state reach the player as a notice, while those of a
 * log go to the log alone, once until a write succeeds.
 */
#include "engine/platform/files.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/files.h"
#include "engine/core/run_state.h"
#include "engine/platform/desktop/desktop.h"
#include "engine/platform/notice.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The log files that could not be written to, and have not been since: each is told of once until it can be again.
struct UnwritableLogs {
    std::set<fs::path> files;
};

// An unset variable gives an empty path, which is not absolute.
fs::path FolderFromEnvironment(const char* variable) {
    const char* folder = std::getenv(variable);
    return folder ? folder : "";
}

}  // namespace

// The argument must be relative: joining an absolute path would discard the profile folder.
fs::path ProfilePath(std::string_view relativePath) {
    return desktop::Options().profile / relativePath;
}

fs::path CachePath(std::string_view relativePath) {
    return ProfilePath("cache") / relativePath;
}

fs::path DefaultProfile() {
    const fs::path dataHome = FolderFromEnvironment("XDG_DATA_HOME");
    // An unset or relative XDG_DATA_HOME is passed over for .local/share under HOME.
    return (dataHome.is_absolute() ? dataHome : FolderFromEnvironment("HOME") / ".local/share") / "castorwynde";
}

// Keeps no memory of earlier calls, so calling it twice tells the player twice.
void desktop::ReportUnsaved(const fs::path& file, std::string_view reason) {
    LogError("cannot write {}: {}; playing on without saving it", file.string(), reason);
    ShowNotice("Không lưu được dữ liệu. Tiến trình lần này sẽ mất khi thoát.");
}

void desktop::ReportUnread(const fs::path& file, std::string_view reason) {
    LogError("cannot read {}: {}; playing on without saving over it", file.string(), reason);
    ShowNotice("Không đọc được dữ liệu đã lưu. Tiến trình lần này sẽ không được lưu.");
}

void desktop::ReportUnwritableLog(const fs::path& file, std::string_view reason) {
    if (RunState<UnwritableLogs>().files.insert(file).second) {
        Log("cannot write {}: {}; its records are dropped until it can be written again", file.string(), reason);
    }
}

void desktop::AppendRecord(const fs::path& file, const nlohmann::ordered_json& record) {
    // Compact output escapes line breaks inside strings, so a record stays on one line. Invalid
    // UTF-8 is replaced, where the default handler would throw.
    const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    if (const std::error_code error = AppendToFile(file, line)) return ReportUnwritableLog(file, error.message());
    // Forgets the earlier failure, so that the next one is reported anew.
    RunState<UnwritableLogs>().files.erase(file);
}

}  // namespace engine
