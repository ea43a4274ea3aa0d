// The exact geometry that queries and triggers go by.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/math.h"

namespace engine {

/// A circle (one point and a radius), a segment (two points) or a convex polygon (more, counter-clockwise).
struct Convex {
    static constexpr int pointLimit = 8;
    /// Lengths below this are rounding errors.
    static constexpr float tolerance = 1e-4f;

    struct Entry {
        float distance;
        Vec2 normal;
    };

    std::array<Vec2, pointLimit> points{};
    int count = 0;
    float radius = 0;

    static Convex Circle(Vec2 centre, float radius) { return {{centre}, 1, radius}; }
    static Convex Segment(Vec2 from, Vec2 to) { return {{from, to}, 2}; }
    static Convex Box(const Rect& rect) { return {{rect.min, rect.At({1, 0}), rect.max, rect.At({0, 1})}, 4}; }

    std::span<const Vec2> corners() const { return {points.begin(), points.begin() + count}; }
    /// From that corner to the next.
    Vec2 Side(int corner) const { return points[(corner + 1) % count] - points[corner]; }
    /// The polygon's area; negative if its points go clockwise.
    float Area() const;
    /// False if it has shrunk to next to nothing, or lies nowhere.
    bool HasExtent() const;
    Rect Bounds() const;
    /// A circle stays one, and follows the larger scale.
    Convex Mapped(const Affine& map) const;
    bool Matches(const Convex& other) const;

    /// The point itself, if it is inside.
    Vec2 Nearest(Vec2 point) const;
    /// The outline counts as inside.
    bool Contains(Vec2 point) const { return glm::distance(Nearest(point), point) <= tolerance; }
    /// Merely touching is not overlapping.
    bool Overlaps(const Convex& other) const;
    /// How far the two reach into each other along a unit axis; negative for a gap.
    float OverlapAlong(Vec2 axis, const Convex& other) const;
    /// Where a ray with a unit direction enters. One that starts inside enters at once, head on.
    std::optional<Entry> Cast(Vec2 origin, Vec2 direction) const;
};

}  // namespace engine
