// Packs a sheet's sprites into pages, and writes these with their index.
#pragma once

#include <array>

#include "tools/bake/image.h"

namespace bake {

/// Baked pixels to a design pixel: art is drawn for a 720-line screen and baked for a 1080-line one.
constexpr double standardScale = 1.5;

struct Sprite {
    std::string id;
    Image image;
    std::array<double, 2> size;      // design pixels
    std::array<double, 2> pivot;     // a fraction of the size, from the bottom left
    std::array<double, 4> border{};  // design pixels: left, top, right, bottom
    std::string pages;               // sprites of one name share pages of their own, apart from the sheet's others
};

class Atlas {
public:
    void Add(Sprite sprite);
    /// Writes `<stem>.json` and the pages `<stem>.<n>.png`.
    Paths Save(const Path& stem) const;

private:
    std::vector<Sprite> sprites_;
};

}  // namespace bake
