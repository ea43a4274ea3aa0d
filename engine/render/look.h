// Looks: a sprite turned to ice or to stone, which keeps its shape, its light and its shade.
#pragma once

#include "engine/render/picture.h"

namespace engine {

enum class Look { plain, frozen, stone };

void Recolor(Picture& picture, Look look);
Picture Recolored(Picture picture, Look look);

}  // namespace engine
