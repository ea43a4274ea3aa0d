// Pictures put together from the sprites of a sheet.
#pragma once

#include "tools/bake/image.h"

namespace bake {

/// A sprite, and where its pivot goes: design pixels from the picture's centre, y down.
struct Stamp {
    std::string sprite;
    double x = 0, y = 0;
};

/// A square of that side in design pixels, with the stamps one over another.
Image DrawStamps(const Path& sheet, const std::vector<Stamp>& stamps, double side, double scale);

}  // namespace bake
