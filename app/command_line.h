// The command line of the app and of the tools that run it.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/app.h"

namespace app {

struct Flag {
    std::string_view name;
    std::string_view value;  // what it is called in the help; empty if the flag takes none
    std::string_view meaning;
    /// False if the value is not a valid one.
    bool (*apply)(std::string_view value, engine::RunOptions& options);
};

extern const Flag profileFlag, setFlag, fullscreenFlag, seedFlag, sizeFlag;

struct Program {
    std::string_view name;
    std::string_view purpose;
    std::vector<Flag> flags;
};

/// Fills in the options. Gives the status to exit with if the program is not to run: after --help, or a mistake.
std::optional<int> ReadCommandLine(const Program& program, int argc, char** argv, engine::RunOptions& options);

}  // namespace app
