/*
 * Recolours a picture by brightness: a pixel's grey level picks a shade from a ramp of three
 * colours, and its alpha is kept.
 */
#include "engine/render/look.h"

#include <array>

namespace engine {
namespace {

/// What becomes of black, of mid grey and of white.
struct Ramp {
    Color dark;
    Color mid;
    Color light;

    // 0.25 lies halfway from dark to mid, and 0.75 halfway from mid to light.
    Color At(float brightness) const {
        return brightness < 0.5f ? Lerp(dark, mid, brightness * 2) : Lerp(mid, light, brightness * 2 - 1);
    }
};

constexpr Ramp ice{Rgb(0x0c2470), Rgb(0x7fdcff), Rgb(0xffffff)};
constexpr Ramp rock{Rgb(0x1a181f), Rgb(0x96928f), Rgb(0xd2cec6)};

}  // namespace

void Recolor(Picture& picture, Look look) {
    if (look == Look::plain) return;
    const Ramp& ramp = look == Look::frozen ? ice : rock;
    std::array<Pixel, 256> shades;
    for (int i = 0; i < 256; ++i) shades[i] = Pixel::Of(ramp.At(static_cast<float>(i) / 255));

    for (Pixel& pixel : picture.pixels) {
        // The weights add up to 10, so the index stays within 0 to 255: red 200, green 100 and
        // blue 50 give 1250 / 10 = 125.
        const Pixel shade = shades[(3 * pixel.r + 6 * pixel.g + pixel.b) / 10];
        pixel = {shade.r, shade.g, shade.b, pixel.a};
    }
}

Picture Recolored(Picture picture, Look look) {
    Recolor(picture, look);
    return picture;
}

}  // namespace engine
