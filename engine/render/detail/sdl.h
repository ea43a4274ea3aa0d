// Private to the engine: owning pointers to SDL's things, and pictures as SDL surfaces.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/picture.h"

namespace engine {

struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

inline constexpr Uint32 pixelFormat = SDL_PIXELFORMAT_RGBA32;  // the layout of Pixel

/// A surface over the picture's own pixels, for SDL to read.
SdlPointer<SDL_Surface> AsSurface(const Picture& picture);

Picture ToPicture(SDL_Surface& surface);

}  // namespace engine
