// The benchmark's floor: SDL with nothing of ours.
//
//   bench-bare window [WIDTH HEIGHT]   shows one empty frame, 1280 x 720 unless told, and prints its peak memory in MB
//   bench-bare sprites                 draws a backdrop and 1,000 sprites again and again at 1280 x 720, and prints a
//                                      frame's milliseconds
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "tools/bench/probe.h"

namespace {

// Presents one cleared frame in a plain SDL window, then prints a single number: the process's
// peak memory, or the mean time of a frame full of sprites. main sets up the window and picks the
// measure. DrawSprites gets its two textures from MakeTexture and times a run of frames, each
// ended by FinishDrawing within the timed span.
constexpr int width = 1280, height = 720;
constexpr int spriteSide = 48;
constexpr int frames = 120;

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int w, int h) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<Uint32>(i * 2654435761U);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    // The pitch is in bytes, four to a pixel.
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

double DrawSprites(SDL_Renderer* renderer) {
    SDL_Texture* backdrop = MakeTexture(renderer, width, height);
    SDL_Texture* sprite = MakeTexture(renderer, spriteSide, spriteSide);
    SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);
    const auto draw = [&](int frame) {
        SDL_RenderCopy(renderer, backdrop, nullptr, nullptr);
        for (int i = 0; i < 1000; ++i) {
            // The remainders keep every sprite inside the picture: x stays below 1280 - 48 = 1232.
            // Sprite 13 in frame 0 has 13 * 97 = 1261, so it wraps to 29, then moves a pixel right
            // with each frame.
            const SDL_Rect place{(i * 97 + frame) % (width - spriteSide), i * 53 % (height - spriteSide), spriteSide,
                                 spriteSide};
            SDL_RenderCopy(renderer, sprite, nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        bench::FinishDrawing(renderer);
    };
    // This frame is drawn outside the timing, so work done only on first use stays out of the
    // mean.
    draw(0);
    return bench::Milliseconds([&] {
               for (int frame = 0; frame < frames; ++frame) draw(frame);
           }) /
           frames;
}

}  // namespace

int main(int argc, char** argv) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Init(SDL_INIT_VIDEO);
    const bool isSized = argc == 4;
    const int windowWidth = isSized ? std::atoi(argv[2]) : width, windowHeight = isSized ? std::atoi(argv[3]) : height;
    SDL_Window* window = SDL_CreateWindow("", 0, 0, windowWidth, windowHeight, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    // Only argument counts of 2 and 4 pass, so argv[1] exists when it is read below.
    if (!renderer || (argc != 2 && !isSized)) return 1;
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    bench::FinishDrawing(renderer);

    std::printf("%f\n", std::string_view(argv[1]) == "sprites" ? DrawSprites(renderer) : bench::PeakMegabytes());
    // _Exit runs no destructors or exit handlers and need not flush stdio, so the number has to be
    // pushed out first.
    std::fflush(stdout);
    std::_Exit(0);
}
