/*
 * Turns the words of the command line into RunOptions. ReadCommandLine looks each word up among
 * the flags that the program lists, and the flag's own function parses the value and stores it.
 * Those functions may store a value before they reject it, so the options are fit for use only
 * when no status comes back.
 */
#include "app/command_line.h"

#include "engine/app.h"
#include "engine/core/math.h"
#include "engine/core/strings.h"

namespace app {

using engine::Int2;
using engine::Parse;
using engine::RunOptions;
using engine::Split;

namespace {

bool SetProfile(std::string_view folder, RunOptions& options) {
    options.profile = folder;
    return !folder.empty();
}

// Each use appends, so repeated settings pile up in the order given, where the other flags
// overwrite. Only the presence of an equals sign is checked.
bool AddSetting(std::string_view assignment, RunOptions& options) {
    options.settings.emplace_back(assignment);
    return assignment.find('=') != std::string_view::npos;
}

bool SetFullscreen(std::string_view, RunOptions& options) {
    options.window.fullscreen = true;
    return true;
}

bool SetSeed(std::string_view number, RunOptions& options) {
    const auto seed = Parse<std::uint64_t>(number);
    options.seed = seed.value_or(0);
    return seed.has_value();
}

// Without an "x" front and back are the same piece, so "800" parses as 800 by 800 and only the
// count of sides rejects it. A side outside 16 to 8192 is changed by the clamp and no longer
// equals itself: 10x720 becomes 16x720 and is refused.
bool SetSize(std::string_view size, RunOptions& options) {
    constexpr int smallest = 16, largest = 8192;
    const std::vector<std::string_view> sides = Split(size, 'x');
    const Int2 parsed{Parse<int>(sides.front()).value_or(0), Parse<int>(sides.back()).value_or(0)};
    options.window.size = parsed;
    return sides.size() == 2 && parsed == glm::clamp(parsed, smallest, largest);
}

void PrintHelp(const Program& program) {
    fmt::print("Usage: {} [OPTION]...\n{}\n\n", program.name, program.purpose);
    for (const Flag& flag : program.flags) {
        // Name and value are joined first so that the pair is padded as one column.
        fmt::print("  {:<18}{}\n", fmt::format("{} {}", flag.name, flag.value), flag.meaning);
    }
    fmt::print("  {:<18}{}\n", "--help", "show this text");
}

int Refuse(const Program& program, const std::string& fault) {
    fmt::print(stderr, "{0}: {1}\nTry '{0} --help'.\n", program.name, fault);
    return 2;
}

}  // namespace

const Flag profileFlag{"--profile", "DIR", "keep the saved games in that folder", SetProfile};
const Flag setFlag{"--set", "KEY=VALUE", "override a setting, such as ads=off; may be repeated", AddSetting};
const Flag fullscreenFlag{"--fullscreen", "", "fill the display", SetFullscreen};
const Flag seedFlag{"--seed", "N", "the seed of all randomness (default 1)", SetSeed};
const Flag sizeFlag{"--size", "WxH", "the window's size in pixels (default 1280x720)", SetSize};

std::optional<int> ReadCommandLine(const Program& program, int argc, char** argv, RunOptions& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word == "--help") {
            PrintHelp(program);
            return 0;
        }
        // The whole word must match, so a value has to be a word of its own: "--seed=5" is
        // unknown.
        const auto flag = std::ranges::find(program.flags, word, &Flag::name);
        if (flag == program.flags.end()) return Refuse(program, fmt::format("unknown option '{}'", word));
        // A flag that takes a value consumes the next word whatever it looks like, even another
        // flag. At the end of the line it gets an empty value, which SetProfile, for one, refuses.
        const std::string_view value = !flag->value.empty() && i + 1 < argc ? argv[++i] : "";
        if (!flag->apply(value, options)) return Refuse(program, fmt::format("{} needs {}", word, flag->value));
    }
    return std::nullopt;
}

}  // namespace app
