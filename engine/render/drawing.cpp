#include "engine/render/drawing.h"

#include "engine/core/run_state.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/sdl.h"

namespace engine {
namespace {

int Paint(const std::vector<Placement>& visuals, Int2 size) {
    const Ref<Camera> camera = Camera::Main();
    return RunState<Painter>().Paint(visuals, size, camera ? camera->background : Camera::defaultBackground,
                                     camera ? camera->fringe : 0);
}

Picture Capture(const std::vector<Placement>& visuals) {
    SDL_Renderer* renderer = RunState<Window>().renderer();
    Picture picture(RunState<Window>().size());
    const SdlPointer<SDL_Texture> target(
        SDL_CreateTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_TARGET, picture.size.x, picture.size.y));
    SDL_SetRenderTarget(renderer, target.get());
    Paint(visuals, picture.size);
    SDL_RenderReadPixels(renderer, nullptr, pixelFormat, picture.pixels.data(), picture.size.x * 4);
    SDL_SetRenderTarget(renderer, nullptr);
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

Picture Crop(const Picture& window, const Rect& screenArea) {
    const Rect area = Viewport(window.size).toWindow().Bounds(screenArea);
    return window.Cropped(glm::round(area.min), glm::round(area.size()));
}

}  // namespace

int DrawToWindow() {
    Window& window = RunState<Window>();
    const int drawCalls = Paint(PlaceVisuals(), window.size());
    SDL_RenderPresent(window.renderer());
    return drawCalls;
}

Picture CaptureWindow() {
    return Capture(PlaceVisuals());
}

Picture CaptureScreen() {
    return Crop(CaptureWindow(), Screen::Bounds());
}

Picture CaptureWorld(const Rect& area) {
    std::vector<Placement> visuals = PlaceVisuals();
    std::erase_if(visuals, [](const Placement& placed) { return placed.plane != Placement::Plane::world; });
    return Crop(Capture(visuals), Camera::View().Bounds(area));
}

}  // namespace engine
