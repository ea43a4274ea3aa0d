// The four ways that tanks and bullets go.
#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace tank {

/// In clockwise order.
enum class Direction { Top, Right, Bottom, Left };

inline engine::Vec2 VectorOf(Direction direction) {
    constexpr engine::Vec2 vectors[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    return vectors[static_cast<int>(direction)];
}

/// The rotation of a picture that is drawn facing Top.
constexpr float DegreesOf(Direction direction) {
    return -90.0f * static_cast<float>(direction);
}

/// After that many quarter turns clockwise; -1 is one the other way.
constexpr Direction Turned(Direction direction, int quarters) {
    return static_cast<Direction>((static_cast<int>(direction) + quarters + 4) % 4);
}

constexpr Direction Reversed(Direction direction) {
    return Turned(direction, 2);
}

constexpr bool IsVertical(Direction direction) {
    return direction == Direction::Top || direction == Direction::Bottom;
}

/// The cell that a point lies in. A point on a border goes to the even one.
inline engine::Int2 CellAt(engine::Vec2 point) {
    return {std::lrint(point.x), std::lrint(point.y)};
}

}  // namespace tank
