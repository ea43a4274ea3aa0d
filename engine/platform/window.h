// The window that the run draws into, and whose events become its input.
#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Renderer;

namespace engine {

struct WindowOptions {
    std::string title;
    Int2 size{1280, 720};
    bool fullscreen = false;
};

class Window {
public:
    Window();
    ~Window();

    /// A headless window is on no display, and is made only if something is drawn. Throws if there can be none.
    void Open(const WindowOptions& options, bool headless);

    /// In pixels.
    Int2 size() const;
    SDL_Renderer* renderer();

    /// Feeds what has happened since the last call to Input. False once the player has closed the window.
    bool PollEvents();

private:
    struct Native;

    WindowOptions options_;
    bool headless_ = true;
    std::unique_ptr<Native> native_;
};

}  // namespace engine
