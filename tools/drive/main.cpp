// Runs the whole app with no window and no waiting: a command a line in, a line of JSON out. See docs/driving.md.
#include <iostream>

#include "app/build_list.h"
#include "app/command_line.h"
#include "engine/core/strings.h"
#include "tools/drive/commands.h"

int main(int argc, char** argv) {
    harness::Harness harness;
    const app::Program program{
        "drive",
        "Runs the app with no window. Reads a command a line, and answers each with a line of JSON.",
        {app::profileFlag, app::seedFlag, app::sizeFlag, app::setFlag}};
    if (const std::optional<int> status = app::ReadCommandLine(program, argc, argv, harness.options)) return *status;

    harness.Launch(app::BuildList());
    for (std::string line; std::getline(std::cin, line);) {
        if (!engine::Trim(line).empty()) std::cout << drive::Answer(harness, line) << std::endl;
    }
}
