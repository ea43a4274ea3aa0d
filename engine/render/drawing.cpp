#include "engine/render/drawing.h"

#include <SDL_opengl.h>

#include <span>

#include "engine/core/run_state.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/detail/sdl.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

int Paint(const std::vector<Placement>& visuals, const Viewport& viewport, Int2 size) {
    const Ref<Camera> camera = Camera::Main();
    return RunState<Painter>().Paint(visuals, viewport, size, camera ? camera->background : Camera::defaultBackground,
                                     camera ? camera->fringe : 0);
}

float WindowScale() {
    return Viewport(RunState<Window>().size()).scale();
}

/// How a picture of a part of the screen is drawn.
struct Framing {
    Viewport viewport;
    Int2 size;  // of the picture
};

/// At that many pixels to a design pixel.
Framing FrameOf(const Rect& screenArea, float scale) {
    const Viewport viewport = Viewport::Of(screenArea, RunState<Window>().size(), scale);
    return {viewport, glm::round(viewport.toWindow().Bounds(screenArea).size())};
}

/// At the window's resolution, or smaller to fit within `largest`.
Framing FrameOfWorld(const Rect& area, Int2 largest) {
    const Rect screenArea = Camera::View().Bounds(area);
    const Vec2 fit = Vec2{largest} / screenArea.size();
    return FrameOf(screenArea, std::min({WindowScale(), fit.x, fit.y}));
}

std::vector<Placement> WorldVisuals() {
    std::vector<Placement> visuals = PlaceVisuals();
    std::erase_if(visuals, [](const Placement& placed) { return placed.plane != Placement::Plane::world; });
    return visuals;
}

/// Has the driver set about what it has been asked to draw, rather than leave it until it is read or shown.
void Submit() {
    using Flush = void(APIENTRYP)();
    if (!SDL_GL_GetCurrentContext()) return;  // SDL draws in software, as it is asked
    if (const auto flush = reinterpret_cast<Flush>(SDL_GL_GetProcAddress("glFlush"))) flush();
}

/// Into a target of its own. Empty if there can be none of that size.
SdlPointer<SDL_Texture> DrawAside(const std::vector<Placement>& visuals, const Framing& framing) {
    if (framing.size.x <= 0 || framing.size.y <= 0) return nullptr;
    SDL_Renderer* renderer = RunState<Window>().renderer();
    SdlPointer<SDL_Texture> target(
        SDL_CreateTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_TARGET, framing.size.x, framing.size.y));
    if (!target) return nullptr;
    SDL_SetRenderTarget(renderer, target.get());
    Paint(visuals, framing.viewport, framing.size);
    SDL_RenderFlush(renderer);  // so that the driver may draw it while the frame goes on
    SDL_SetRenderTarget(renderer, nullptr);
    return target;
}

/// That many rows of the target from `from` on into the picture's from `first` on.
void ReadRows(SDL_Texture* target, Picture& picture, int first, int from, int count) {
    SDL_Renderer* renderer = RunState<Window>().renderer();
    const SDL_Rect rows{0, from, picture.size.x, count};
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderReadPixels(renderer, &rows, pixelFormat, &picture.At(0, first), picture.size.x * 4);
    SDL_SetRenderTarget(renderer, nullptr);
    // What blending left in the target's alpha is not the picture's.
    for (Pixel& pixel : std::span(&picture.At(0, first), static_cast<std::size_t>(count) * picture.size.x))
        pixel.a = 255;
}

Picture Capture(const std::vector<Placement>& visuals, const Framing& framing) {
    Picture picture(framing.size);
    if (const SdlPointer<SDL_Texture> target = DrawAside(visuals, framing))
        ReadRows(target.get(), picture, 0, 0, picture.size.y);
    return picture;
}

}  // namespace

int DrawToWindow() {
    Window& window = RunState<Window>();
    const int drawCalls = Paint(PlaceVisuals(), Viewport(window.size()), window.size());
    SDL_RenderPresent(window.renderer());
    return drawCalls;
}

std::size_t TextureBytes() {
    return RunState<Painter>().textureBytes();
}

Picture CaptureWindow() {
    const Int2 size = RunState<Window>().size();
    return Capture(PlaceVisuals(), {Viewport(size), size});
}

Picture CaptureScreen() {
    return Capture(PlaceVisuals(), FrameOf(Screen::Bounds(), WindowScale()));
}

Picture CaptureWorld(const Rect& area, Int2 largest) {
    return Capture(WorldVisuals(), FrameOfWorld(area, largest));
}

/// What the shot shows, drawn aside in strips of rows. A driver that draws in software fills a target's memory as the
/// target is made, at some 1.5 ns a pixel: made a strip at each step, no frame bears all of it.
struct PngShot::Target {
    static constexpr int stripPixels = 1 << 19;  // each made in about a millisecond, and drawn in a quarter of one
    // A driver that draws in software takes some 20 ms for a screen of 2560 x 1440, on threads of its own, and the
    // first read would wait until it is done: so many frames of a window's pace leave it the time. A fixed count keeps
    // a run the same from one machine to another.
    static constexpr int framesToDraw = 3;

    Framing framing;
    bool isWorld;  // or the screen, canvases and all
    int stripRows = std::max(stripPixels / std::max(framing.size.x, 1), 1);
    std::vector<SdlPointer<SDL_Texture>> strips;  // made so far, from the top
    std::optional<int> framesLeft;                // to draw it in, once it is taken

    Target(const Framing& framing, bool isWorld) : framing(framing), isWorld(isWorld) {}

    int StripCount() const { return (framing.size.y + stripRows - 1) / stripRows; }
    Int2 StripSize(int strip) const {
        return {framing.size.x, std::min(stripRows, framing.size.y - strip * stripRows)};
    }

    /// False if there can be none.
    bool MakeStrip() {
        const Int2 size = StripSize(static_cast<int>(strips.size()));
        SDL_Texture* strip =
            SDL_CreateTexture(RunState<Window>().renderer(), pixelFormat, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
        strips.emplace_back(strip);
        return strip;
    }

    /// False if there can be no target of that size.
    bool Draw() {
        if (framing.size.x <= 0 || framing.size.y <= 0) return false;
        while (std::ssize(strips) < StripCount()) {
            if (!MakeStrip()) return false;
        }
        const std::vector<Placement> visuals = isWorld ? WorldVisuals() : PlaceVisuals();
        SDL_Renderer* renderer = RunState<Window>().renderer();
        for (int strip = 0; strip < StripCount(); ++strip) {
            SDL_SetRenderTarget(renderer, strips[strip].get());
            Paint(visuals, framing.viewport.From({0, strip * stripRows}), StripSize(strip));
            SDL_RenderFlush(renderer);
        }
        SDL_SetRenderTarget(renderer, nullptr);
        Submit();
        framesLeft = framesToDraw;
        return true;
    }

    /// That many rows into the picture, from `first` on, all within one strip.
    void Read(Picture& picture, int first, int count) const {
        const int strip = first / stripRows;
        ReadRows(strips[strip].get(), picture, first, first - strip * stripRows, count);
    }
};

PngShot PngShot::OfScreen() {
    return PngShot(std::make_unique<Target>(FrameOf(Screen::Bounds(), WindowScale()), false));
}

PngShot::PngShot(const Rect& area, Int2 largest)
    : PngShot(std::make_unique<Target>(FrameOfWorld(area, largest), true)) {
    Take();
}

PngShot::PngShot(std::unique_ptr<Target> target) : size_(target->framing.size), target_(std::move(target)) {
    picture_.size = size_;
}

PngShot::~PngShot() = default;
PngShot::PngShot(PngShot&&) noexcept = default;
PngShot& PngShot::operator=(PngShot&&) noexcept = default;

void PngShot::Take() {
    if (IsTaken()) return;
    if (!target_->Draw()) target_.reset();
    picture_.pixels.reserve(static_cast<std::size_t>(size_.x) * size_.y);  // touched as it is read
}

bool PngShot::IsTaken() const {
    return !target_ || target_->framesLeft;
}

bool PngShot::Step() {
    constexpr int pixelsAStep = 1 << 16;  // to read, or a half of that to encode: each well under a millisecond
    const int rows = std::max(pixelsAStep / std::max(size_.x, 1), 1);
    if (!target_) return !png_ || png_->Step(rows / 2);
    if (!IsTaken()) {
        if (std::ssize(target_->strips) < target_->StripCount() && !target_->MakeStrip()) target_.reset();
        return false;
    }
    if (*target_->framesLeft > 0) {
        --*target_->framesLeft;
        return false;
    }
    const int stripEnd = (rowsRead_ / target_->stripRows + 1) * target_->stripRows;
    const int count = std::min({rows, size_.y - rowsRead_, stripEnd - rowsRead_});
    picture_.pixels.resize(picture_.pixels.size() + static_cast<std::size_t>(size_.x) * count);
    target_->Read(picture_, rowsRead_, count);
    if ((rowsRead_ += count) == size_.y) {
        target_.reset();
        png_.emplace(std::move(picture_));
    }
    return false;
}

std::string PngShot::TakePng() {
    return png_ ? png_->Take() : std::string();
}

}  // namespace engine
