/*
 * Owns the SDL window with its renderer, and turns SDL's events into the engine's input. The
 * native part is made on the first call of renderer(), which Open makes itself unless the run is
 * headless; a headless run so starts no video until something asks to draw. PollEvents needs that
 * native part: it empties SDL's queue through Feed, then notes in AppPause whether the window is
 * minimised. Failing to get a display, a window or a renderer throws.
 */
#include "engine/platform/window.h"

#include "engine/core/files.h"
#include "engine/core/run_state.h"
#include "engine/platform/app_pause.h"
#include "engine/platform/desktop/desktop.h"
#include "engine/platform/input.h"
#include "engine/render/detail/sdl.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

constexpr Int2 smallestSize{480, 270};

// Call this straight after the SDL call that failed, before another one can replace the error
// text.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Once, for the rest of the process: unloading a GL driver is slow, and leaves its memory behind as leaks.
void StartVideo(bool headless) {
    // A later window in the same process keeps the driver and hints of the first, even if its own
    // headless differs.
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    desktop::PrepareHeapForGlDriver();
    if (headless) {
        // The override priority makes this win over an SDL_VIDEODRIVER in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Interrupt and terminate signals then keep their usual effect instead of becoming
        // SDL_QUIT events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Otherwise one touch would be fed twice, as a finger and as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot use the display");
    SDL_GL_LoadLibrary(nullptr);  // if there is none, SDL draws in software
}

/// With no display SDL quietly falls back on a driver that shows nothing.
bool IsInvisibleByAccident() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was asked for, so it is no accident.
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

/// Turns one of SDL's events into input. SDL gives the mouse in window coordinates, and fingers as fractions.
void Feed(const SDL_Event& event, Int2 windowSize) {
    const Viewport viewport(windowSize);
    const auto mouse = [&viewport](int x, int y) { return viewport.ToScreen({x, y}); };
    // Touch 0 is the mouse, so fingers start at 1. The mask keeps the sum within an int: the id
    // 0x10002 becomes 3.
    const auto finger = [&event] { return 1 + static_cast<int>(event.tfinger.fingerId & 0xffff); };
    const auto fingertip = [&] { return viewport.ToScreen(Vec2{event.tfinger.x, event.tfinger.y} * Vec2{windowSize}); };

    switch (event.type) {
        case SDL_MOUSEMOTION: return Input::Feed(TouchMove{0, mouse(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
            // The move goes first because the right button is fed as a key, which carries no
            // position.
            Input::Feed(TouchMove{0, mouse(event.button.x, event.button.y)});
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::Feed(TouchDown{0, mouse(event.button.x, event.button.y)});
            if (event.button.button == SDL_BUTTON_RIGHT) Input::Feed(KeyDown{Input::secondaryButton});
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::Feed(TouchUp{0});
            if (event.button.button == SDL_BUTTON_RIGHT) Input::Feed(KeyUp{Input::secondaryButton});
            return;
        // One notch up has y = 1 and gives -1; one to the right has x = 1 and gives 1.
        case SDL_MOUSEWHEEL: return Input::Feed(WheelTurn{event.wheel.x - event.wheel.y});
        case SDL_FINGERDOWN: return Input::Feed(TouchDown{finger(), fingertip()});
        case SDL_FINGERMOTION: return Input::Feed(TouchMove{finger(), fingertip()});
        case SDL_FINGERUP: return Input::Feed(TouchUp{finger()});
        case SDL_KEYDOWN: return Input::Feed(KeyDown{SDL_GetKeyName(event.key.keysym.sym)});
        case SDL_KEYUP: return Input::Feed(KeyUp{SDL_GetKeyName(event.key.keysym.sym)});
        case SDL_TEXTINPUT: return Input::Feed(Typing{event.text.text});
        default: return;
    }
}

}  // namespace

// Members are destroyed in reverse order, so the renderer goes before the window it draws in.
struct Window::Native {
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer;

    Native(const WindowOptions& options, bool headless) {
        StartVideo(headless);
        if (!headless && IsInvisibleByAccident()) throw std::runtime_error("there is no display to open a window on");
        // Hidden at first, so that the size limit and the icon are in place before the window is
        // seen. A headless window is never shown.
        const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                             (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.size.x, options.size.y, flags));
        if (!window) Fail("cannot open a window");
        renderer.reset(SDL_CreateRenderer(window.get(), -1, headless ? 0 : SDL_RENDERER_PRESENTVSYNC));
        if (!renderer) Fail("cannot draw in the window");
        if (headless) return;

        SDL_SetWindowMinimumSize(window.get(), smallestSize.x, smallestSize.y);
        if (const auto icon = DecodePng(ReadFile(AssetPath("pictures/icon.png")).value_or(""))) {
            // SDL copies the pixels, so the temporary surface may go at once.
            SDL_SetWindowIcon(window.get(), AsSurface(*icon).get());
        }
        SDL_ShowWindow(window.get());
    }
};

Window::Window() = default;

// Defined here because deleting Native needs its full definition.
Window::~Window() = default;

void Window::Open(const WindowOptions& options, bool headless) {
    options_ = options;
    headless_ = headless;
    if (!headless) renderer();
}

Int2 Window::size() const {
    Int2 size = options_.size;
    // Pixels can outnumber window units: at a display scale of 2, a window of 800x600 gives
    // 1600x1200. A headless run answers with the size it was opened with, and needs no native
    // window for that.
    if (!headless_) SDL_GetWindowSizeInPixels(native_->window.get(), &size.x, &size.y);
    return size;
}

SDL_Renderer* Window::renderer() {
    if (!native_) native_ = std::make_unique<Native>(options_, headless_);
    return native_->renderer.get();
}

bool Window::PollEvents() {
    Int2 windowSize;
    // In window units, not pixels, because SDL gives the mouse in those.
    SDL_GetWindowSize(native_->window.get(), &windowSize.x, &windowSize.y);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
        Feed(event, windowSize);
    }
    RunState<AppPause>().minimised = SDL_GetWindowFlags(native_->window.get()) & SDL_WINDOW_MINIMIZED;
    return true;
}

// Going through the key code gives SDL's own spelling, the one Feed sends: both "a" and "A" come
// back as "A".
std::optional<std::string> Input::KeyName(const std::string& spelling) {
    const SDL_Keycode key = SDL_GetKeyFromName(spelling.c_str());
    return key == SDLK_UNKNOWN ? std::nullopt : std::optional<std::string>(SDL_GetKeyName(key));
}

}  // namespace engine
