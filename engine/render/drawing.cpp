#include "engine/render/drawing.h"

#include <span>

#include "engine/core/run_state.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/sdl.h"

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

/// That many rows of the target into the picture, from `first` on.
void ReadRows(SDL_Texture* target, Picture& picture, int first, int count) {
    SDL_Renderer* renderer = RunState<Window>().renderer();
    const SDL_Rect rows{0, first, picture.size.x, count};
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
        ReadRows(target.get(), picture, 0, picture.size.y);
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

struct WorldShot::Target {
    SdlPointer<SDL_Texture> texture;
};

WorldShot::WorldShot(const Rect& area, Int2 largest) {
    const Framing framing = FrameOfWorld(area, largest);
    picture_.size = framing.size;
    picture_.pixels.reserve(static_cast<std::size_t>(framing.size.x) * framing.size.y);  // touched as it is read
    if (SdlPointer<SDL_Texture> texture = DrawAside(WorldVisuals(), framing))
        target_ = std::make_unique<Target>(std::move(texture));
}

WorldShot::~WorldShot() = default;

bool WorldShot::Step() {
    constexpr int pixelsAStep = 1 << 16;  // to read, or a half of that to encode: each well under a millisecond
    const int rows = std::max(pixelsAStep / std::max(size().x, 1), 1);
    if (!target_) return !png_ || png_->Step(rows / 2);
    const int count = std::min(rows, size().y - rowsRead_);
    picture_.pixels.resize(picture_.pixels.size() + static_cast<std::size_t>(size().x) * count);
    ReadRows(target_->texture.get(), picture_, rowsRead_, count);
    if ((rowsRead_ += count) == size().y) {
        target_.reset();
        png_.emplace(picture_);
    }
    return false;
}

std::string WorldShot::TakePng() {
    return png_ ? png_->Take() : std::string();
}

}  // namespace engine
