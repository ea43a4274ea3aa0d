// Running the sound tools, and a folder for the files that pass between them.
#pragma once

#include "tools/bake/source.h"

namespace bake {

/// Runs a program, with no shell, and returns what it printed. Fails, quoting that, unless the program succeeds.
std::string Run(const Words& command);

/// A temporary folder that is removed with this object.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string File(std::string_view name) const { return folder_ / name; }

private:
    Path folder_;
};

}  // namespace bake
