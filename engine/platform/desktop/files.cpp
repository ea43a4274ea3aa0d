#include "engine/platform/files.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/run_state.h"
#include "engine/platform/desktop/desktop.h"
#include "engine/platform/toast.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct UnsavedNotice {
    bool given = false;
};

fs::path FolderFromEnvironment(const char* variable) {
    const char* folder = std::getenv(variable);
    return folder ? folder : "";
}

}  // namespace

fs::path ProfilePath(std::string_view relativePath) {
    return desktop::Options().profile / relativePath;
}

fs::path CachePath(std::string_view relativePath) {
    return ProfilePath("cache") / relativePath;
}

fs::path DefaultProfile() {
    const fs::path dataHome = FolderFromEnvironment("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : FolderFromEnvironment("HOME") / ".local/share") / "castorwynde";
}

void desktop::ReportUnsaved(const fs::path& file, std::string_view reason) {
    if (std::exchange(RunState<UnsavedNotice>().given, true)) return;
    LogError("cannot write {}: {}; playing on without saving it", file.string(), reason);
    ShowToast("Không lưu được dữ liệu. Tiến trình lần này sẽ mất khi thoát.");
}

void desktop::AppendRecord(const fs::path& file, const nlohmann::ordered_json& record) {
    std::ofstream lines(file, std::ios::app);
    lines << record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
    if (!lines) ReportUnsaved(file, std::generic_category().message(errno));
}

}  // namespace engine
