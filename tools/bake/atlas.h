// Packs a sheet's sprites into pages, and writes these with their index.
#pragma once

#include <array>

#include "tools/bake/image.h"

namespace bake {

/// Baked pixels to a design pixel: art is drawn for a 720-line screen and baked for a 1080-line one.
constexpr double standardScale = 1.5;
/// Beside its own, each page is baked at these fewer pixels to a design pixel, where it has more: what a 720-line and a
/// 1080-line window need, so that a smaller window holds fewer pixels.
constexpr std::array<double, 2> renditionScales{1, 1.5};

struct Sprite {
    std::string id;
    Image image;
    std::array<double, 2> size;      // design pixels
    std::array<double, 2> pivot;     // a fraction of the size, from the bottom left
    std::array<double, 4> border{};  // design pixels: left, top, right, bottom
    std::string pages;               // sprites of one name share pages of their own, apart from the sheet's others
    double scale = standardScale;    // baked pixels to a design pixel
    bool soft = false;               // has no edge to keep sharp, and may be drawn at any size from its pixels
};

class Atlas {
public:
    void Add(Sprite sprite);
    /// Writes `<stem>.json`, the pages `<stem>.<n>.page`, and their renditions `<stem>.<n>@<scale>.page`.
    Paths Save(const Path& stem) const;

private:
    std::vector<Sprite> sprites_;
};

}  // namespace bake
