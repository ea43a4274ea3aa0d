// Vectors, rectangles and 2D transforms. Angles are degrees, counter-clockwise; y points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;  // z is depth: lower is nearer
using Int2 = glm::ivec2;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// The blend from `from` (t = 0) to `to` (t = 1); t is not clamped.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// A step of at most `maxStep` from `from` that lands exactly on `to` once it is in reach. For floats and vectors.
template <class T>
T MoveToward(const T& from, const T& to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : Lerp(from, to, maxStep / distance);
}

/// The unit vector at that angle from the x axis.
inline Vec2 UnitVector(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

inline float AngleOf(Vec2 direction) {
    return glm::degrees(std::atan2(direction.y, direction.x));
}

/// The vector a quarter turn counter-clockwise.
inline Vec2 Perpendicular(Vec2 vector) {
    return {-vector.y, vector.x};
}

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
    static Rect Between(Vec2 corner, Vec2 opposite) { return {glm::min(corner, opposite), glm::max(corner, opposite)}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    /// The point at those fractions of the width and the height, from the bottom left.
    Vec2 At(Vec2 fraction) const { return min + size() * fraction; }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y;
    }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Intersection(const Rect& other) const {
        const Vec2 low = glm::max(min, other.min);
        return {low, glm::max(low, glm::min(max, other.max))};
    }

    bool operator==(const Rect&) const = default;
};

/// Maps points of one space into another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0};

    static Affine Of(Vec2 position, float degrees, Vec2 scale) {
        const Vec2 right = degrees == 0 ? Vec2{1, 0} : UnitVector(degrees);
        return {right * scale.x, Perpendicular(right) * scale.y, position};
    }

    Vec2 Vector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 Point(Vec2 point) const { return origin + Vector(point); }

    /// The upright rectangle round the mapped corners of `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.size();
        return Rect::Around(Point(rect.centre()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
    }

    /// The way back. A transform of scale 0 has none, and maps everything to the origin.
    Affine Inverse() const {
        const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
        const float factor = determinant == 0 ? 0 : 1 / determinant;
        Affine inverse{Vec2{yAxis.y, -xAxis.y} * factor, Vec2{-yAxis.x, xAxis.x} * factor};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }

    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
};

}  // namespace engine
