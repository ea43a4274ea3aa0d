// What the benchmark and its bare counterpart both measure with.
#pragma once

#include <SDL.h>

#include <chrono>

#include "tools/harness/peak_memory.h"

namespace bench {

template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Waits until the GPU has drawn all that it was asked to, by reading a pixel back.
inline void FinishDrawing(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

using harness::PeakMegabytes;
using harness::ResidentMegabytes;

}  // namespace bench
