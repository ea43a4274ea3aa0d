// One run of the app: it starts the engine, steps it frame by frame, and takes everything down again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/platform/window.h"

namespace engine {

struct RunOptions {
    std::filesystem::path profile;      // the folder that outlives the run
    std::vector<std::string> settings;  // each "KEY=VALUE"
    std::uint64_t seed = 1;
    WindowOptions window;
    /// Keeps the run off the desktop: it opens no window, sound card, browser or clipboard.
    bool headless = false;
    std::function<void(const JournalEntry&)> journal;
};

/// There is one at a time. It opens scene 0.
class App {
public:
    App(std::vector<Scene> buildList, const RunOptions& options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// Runs one frame. `draw` is called at the moment for drawing; without it the frame goes unseen.
    void Frame(const std::function<void()>& draw = nullptr);

    /// Opens the scene that was asked for, if any, and gives back the sounds and memory that the scenes it closes held.
    /// Each frame ends with it.
    void OpenRequestedScene();

    /// Runs frames at the pace of the clock and shows them, until the window is closed.
    void Play();
};

}  // namespace engine
