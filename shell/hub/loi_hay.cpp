/*
 * Loads pairs of sayings from a text asset, shows the pair at the saved index and saves the index
 * of the one after it. The index lives in the preferences, the pairs in RunState.
 */
#include "shell/hub/loi_hay.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/strings.h"
#include "engine/platform/analytics.h"
#include "engine/platform/prefs.h"

namespace shell {

using engine::Analytics;
using engine::AssetPath;
using engine::LogError;
using engine::Prefs;
using engine::ReadFile;
using engine::RunState;
using engine::Split;
using engine::Trim;

namespace {

struct Sayings {
    static constexpr const char* file = "quotes/sayings.txt";  // a line is "English|Vietnamese"

    std::vector<DataLoiHay::Saying> rows;

    Sayings() {
        // A file that cannot be read counts as empty text.
        const std::string text = ReadFile(AssetPath(file)).value_or("");
        for (const std::string_view line : Split(Trim(text), '\n')) {
            const std::vector<std::string_view> sides = Split(line, '|');
            if (sides.size() == 2) {
                // The two sides are views into the local text, so they are copied into strings
                // before it goes away.
                rows.push_back({std::string(sides[0]), std::string(sides[1])});
            } else {
                LogError("{}: \"{}\" is not a saying in two languages", file, line);
            }
        }
    }
};

}  // namespace

const std::vector<DataLoiHay::Saying>& DataLoiHay::_dataLoiHay() {
    return RunState<Sayings>().rows;
}

int LoiHay::_indexLoiHay() {
    const int index = Prefs::GetInt(_loihay);
    // A saved index can lie past the end once the file has become shorter; it then falls back to
    // 0. An empty list gives 0 too, so a caller must check for that before indexing.
    return index >= 0 && index < std::ssize(DataLoiHay::_dataLoiHay()) ? index : 0;
}

void LoiHay::OnEnable() {
    const std::vector<DataLoiHay::Saying>& sayings = DataLoiHay::_dataLoiHay();
    if (sayings.empty()) return;
    const int index = _indexLoiHay();
    E->text = sayings[index].english;
    V->text = sayings[index].vietnamese;
    // Wraps around: with 3 sayings, index 2 is followed by 0.
    Prefs::SetInt(_loihay, (index + 1) % static_cast<int>(sayings.size()));
}

void LoiHay::OnStart() {
    Analytics::LogEvent("Rating", "InApp", fmt::format("StartLoiHay:{}", _indexLoiHay()));
}

}  // namespace shell
