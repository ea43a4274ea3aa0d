// Pixels in memory: drawn with cairo, made safe for linear filtering, saved as PNG.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

#include "tools/bake/source.h"

namespace bake {

/// Straight alpha.
struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// From the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

class Image {
public:
    Image(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height) {}
    static Image Draw(int width, int height, const std::function<void(cairo_t*)>& draw);

    int width() const { return width_; }
    int height() const { return height_; }

    /// The smallest rectangle round all that is visible; of no size if nothing is.
    PixelRect InkBounds() const;
    /// Nothing shows through any of it.
    bool IsOpaque() const;
    /// Where the rectangle reaches beyond the image, the edge pixels repeat.
    Image Cut(PixelRect rect) const;
    void Paste(const Image& image, int left, int top);
    /// The image at fewer pixels, each the average of what it covers. Weighed by alpha, so that no transparent colour
    /// darkens an edge, and where all is transparent the colours bled into it are kept.
    Image Shrunk(int width, int height) const;
    /// Gives transparent pixels near the ink its colour, or filtering would blend a dark fringe in.
    void Bleed();
    void SavePng(const Path& file) const;
    void SavePage(const Path& file) const;

private:
    Pixel& at(int x, int y) { return pixels_[size_t(y) * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
    Pixel ColourAround(int x, int y) const;

    int width_, height_;
    std::vector<Pixel> pixels_;
};

}  // namespace bake
