// Where the items of the tank game's grids of buttons and pictures go.
#pragma once

#include "engine/core/math.h"

namespace tank {

/// The place of a grid's item, for a grid that is centred on x = 0 and fills row by row downward from y = 0.
inline engine::Vec2 GridPlace(int index, int columns, engine::Vec2 spacing) {
    return engine::Vec2{index % columns - (columns - 1) / 2.0, -(index / columns)} * spacing;
}

}  // namespace tank
