// Pixels in memory.
#include "tools/bake/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/page_file.h"

namespace bake {
namespace {

constexpr int maxSide = 8192;
constexpr int bleedReach = 2;  // pixels

// Divides the alpha back out, rounding to nearest: a channel of 64 under alpha 128 gives (64 * 255
// + 64) / 128 = 128. The cap keeps a channel that exceeds its alpha from wrapping round in eight
// bits.
Pixel FromPremultiplied(uint32_t argb) {
    const uint32_t alpha = argb >> 24;
    if (alpha == 0) return {};
    const auto channel = [&](int shift) {
        return uint8_t(std::min(255u, ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha));
    };
    return {channel(16), channel(8), channel(0), uint8_t(alpha)};
}

/// The share of each source pixel, from `first` on, in a destination pixel that covers [from, to) of the source.
struct Span {
    int first = 0;
    std::vector<double> weights;
};

// Shrinking 5 pixels to 2 makes the step 2.5: the first span starts at 0 with weights 1, 1, 0.5,
// the second at 2 with 0.5, 1, 1. The pixel in the middle is shared between them.
std::vector<Span> Spans(int sourceSide, int side) {
    const double step = double(sourceSide) / side;
    std::vector<Span> spans(side);
    for (int i = 0; i < side; ++i) {
        const double from = i * step, to = (i + 1) * step;
        Span& span = spans[i];
        span.first = int(from);
        // The bound by sourceSide matters where rounding pushes `to` just past the last pixel.
        for (int s = span.first; s < std::min(sourceSide, int(std::ceil(to))); ++s) {
            span.weights.push_back(std::min(to, s + 1.0) - std::max(from, double(s)));
        }
    }
    return spans;
}

}  // namespace

Image Image::Draw(int width, int height, const std::function<void(cairo_t*)>& draw) {
    if (std::min(width, height) < 1 || std::max(width, height) > maxSide) {
        Fail("cannot draw {}x{} pixels", width, height);
    }
    // Starts zeroed, which is fully transparent. Cairo draws straight into this memory, so it must
    // outlive the surface and the context declared after it.
    std::vector<uint32_t> canvas(size_t(width) * height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.data()), CAIRO_FORMAT_ARGB32, width,
                                            height, width * sizeof(uint32_t)),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    draw(context.get());
    // Cairo may hold drawing back, so it has to be flushed before the canvas is read directly.
    cairo_surface_flush(surface.get());

    Image image(width, height);
    std::ranges::transform(canvas, image.pixels_.begin(), FromPremultiplied);
    return image;
}

bool Image::IsOpaque() const {
    return std::ranges::all_of(pixels_, [](const Pixel& pixel) { return pixel.a == 255; });
}

PixelRect Image::InkBounds() const {
    // Right and bottom are exclusive, so right stays 0 only if no pixel has ink. A lone pixel at
    // (3, 5) gives {3, 5, 1, 1}.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? PixelRect{} : PixelRect{left, top, right - left, bottom - top};
}

Image Image::Cut(PixelRect rect) const {
    Image part(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
        for (int x = 0; x < rect.width; ++x) {
            // Clamping sends a coordinate of -1 to 0 and one of width_ to width_ - 1.
            part.at(x, y) = at(std::clamp(rect.x + x, 0, width_ - 1), std::clamp(rect.y + y, 0, height_ - 1));
        }
    }
    return part;
}

// Replaces whole rows, alpha included, without blending. The image must fit at that place, as
// nothing is clipped.
void Image::Paste(const Image& image, int left, int top) {
    for (int y = 0; y < image.height_; ++y) std::copy_n(&image.at(0, y), image.width_, &at(left, top + y));
}

Image Image::Shrunk(int width, int height) const {
    const std::vector<Span> columns = Spans(width_, width), rows = Spans(height_, height);
    Image shrunk(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Two sums run side by side: `inked` weighs colour by coverage and alpha, `plain` by
            // coverage alone. The second is used only where the covered pixels are all
            // transparent.
            double inked[4] = {}, plain[3] = {}, area = 0;
            for (size_t j = 0; j < rows[y].weights.size(); ++j) {
                for (size_t i = 0; i < columns[x].weights.size(); ++i) {
                    const double weight = rows[y].weights[j] * columns[x].weights[i];
                    const Pixel& pixel = at(columns[x].first + int(i), rows[y].first + int(j));
                    const double alpha = weight * pixel.a;
                    inked[0] += alpha * pixel.r, inked[1] += alpha * pixel.g, inked[2] += alpha * pixel.b;
                    inked[3] += alpha;
                    plain[0] += weight * pixel.r, plain[1] += weight * pixel.g, plain[2] += weight * pixel.b;
                    area += weight;
                }
            }
            const auto channel = [](double value) { return uint8_t(std::lround(std::clamp(value, 0.0, 255.0))); };
            const bool isInked = inked[3] > 0;
            const double* colour = isInked ? inked : plain;
            const double total = isInked ? inked[3] : area;
            // Alpha is averaged over the whole area, even where colour is not. Half opaque white
            // and half transparent black give white at alpha 128, not grey.
            shrunk.at(x, y) = {channel(colour[0] / total), channel(colour[1] / total), channel(colour[2] / total),
                               channel(inked[3] / area)};
        }
    }
    return shrunk;
}

void Image::Bleed() {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Working in place is sound because a filled pixel keeps alpha 0 and so weighs nothing
            // when its neighbours are filled. Colour therefore spreads no further than bleedReach.
            if (at(x, y).a == 0) at(x, y) = ColourAround(x, y);
        }
    }
}

// Averages the 5x5 block round the pixel, less at the image's edges, weighed by alpha. The sums
// stay below 25 * 255 * 255, well within an int.
Pixel Image::ColourAround(int x, int y) const {
    int r = 0, g = 0, b = 0, weight = 0;
    for (int row = std::max(y - bleedReach, 0); row <= std::min(y + bleedReach, height_ - 1); ++row) {
        for (int column = std::max(x - bleedReach, 0); column <= std::min(x + bleedReach, width_ - 1); ++column) {
            const Pixel& near = at(column, row);
            r += near.r * near.a;
            g += near.g * near.a;
            b += near.b * near.a;
            weight += near.a;
        }
    }
    return weight == 0 ? Pixel{} : Pixel{uint8_t(r / weight), uint8_t(g / weight), uint8_t(b / weight), 0};
}

void Image::SavePng(const Path& file) const {
    std::filesystem::create_directories(file.parent_path());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels_.data()), width_, height_, 32,
                                           width_ * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        Fail("cannot write {}: {}", file.string(), SDL_GetError());
    }
}

void Image::SavePage(const Path& file) const {
    WriteFile(file, engine::page_file::Pack<Pixel>(width_, height_, pixels_));
}

}  // namespace bake
