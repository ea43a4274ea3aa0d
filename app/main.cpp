// Opens the app in a window, and runs it until the window is closed.
#include <random>

#include "app/build_list.h"
#include "app/command_line.h"
#include "engine/platform/files.h"

int main(int argc, char** argv) {
    // Seeded anew for each run. The seed flag is not in the list below, so --seed is refused as
    // unknown.
    engine::RunOptions options{
        .profile = engine::DefaultProfile(), .seed = std::random_device()(), .window = {.title = "Castorwynde"}};
    const app::Program program{"castorwynde",
                               "A Vietnamese trick-question quiz and five games.",
                               {app::profileFlag, app::setFlag, app::fullscreenFlag}};
    if (const std::optional<int> status = app::ReadCommandLine(program, argc, argv, options)) return *status;

    try {
        // By the time the handler prints, the App has been destroyed. Status 1 keeps such a
        // failure apart from the 2 of a mistaken command line.
        engine::App(app::BuildList(), options).Play();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "castorwynde: {}\n", failure.what());
        return 1;
    }
}
