/*
 * Measures circles, segments and convex polygons, and tests them against points, rays and each
 * other. Bounds, OverlapAlong, the separating-axis test and the casts at sides are built on Span,
 * which adds the radius. Nearest serves Contains and the overlaps with circles. Area and Nearest
 * count on counter-clockwise corners, so Mapped restores that order after a mirroring.
 */
#include "engine/physics/convex.h"

#include <limits>

namespace engine {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();

float Cross(Vec2 a, Vec2 b) {
    return glm::dot(Perpendicular(a), b);
}

/// The lowest and the highest that the shape reaches along a unit axis.
std::pair<float, float> Span(const Convex& shape, Vec2 axis) {
    float low = infinity;
    float high = -infinity;
    for (const Vec2 corner : shape.corners()) {
        low = std::min(low, glm::dot(corner, axis));
        high = std::max(high, glm::dot(corner, axis));
    }
    return {low - shape.radius, high + shape.radius};
}

/// A polygon or a segment is where its spans along these axes, one for each corner, all meet.
Vec2 Axis(const Convex& shape, int corner) {
    const Vec2 side = shape.Side(corner);
    // A box lists its corners so that even sides run across and odd ones up, which gives an empty
    // side the axis it would have had.
    if (side == Vec2{0}) return corner % 2 == 0 ? Vec2{0, 1} : Vec2{1, 0};  // a query's box with no width or height
    // A segment's second axis runs along it, or shapes in line with it but past its end would seem
    // to overlap. From (0, 0) to (2, 0) the axes are (0, 1) and (-1, 0).
    return glm::normalize(shape.count == 2 && corner == 1 ? side : Perpendicular(side));
}

bool HasSeparatingAxis(const Convex& shape, const Convex& other) {
    for (int i = 0; i < shape.count; ++i) {
        if (shape.OverlapAlong(Axis(shape, i), other) <= Convex::tolerance) return true;
    }
    return false;
}

std::optional<Convex::Entry> CastAtCircle(const Convex& circle, Vec2 origin, Vec2 direction) {
    const Vec2 toCentre = circle.points[0] - origin;
    const float ahead = glm::dot(toCentre, direction);
    const float aside = Cross(direction, toCentre);
    // The origin is outside, as Cast has dealt with the rest, so a circle with its centre behind
    // is missed. From (0, 0) along (1, 0), a centre of (5, 3) and a radius of 5 give ahead 5,
    // aside 3 and distance 5 - 4 = 1.
    if (ahead < 0 || std::abs(aside) > circle.radius) return std::nullopt;
    const float distance = ahead - std::sqrt(circle.radius * circle.radius - aside * aside);
    return Convex::Entry{distance, glm::normalize(direction * distance - toCentre)};
}

std::optional<Convex::Entry> CastAtSides(const Convex& shape, Vec2 origin, Vec2 direction) {
    Convex::Entry entry{0, -direction};
    float exit = infinity;
    for (int i = 0; i < shape.count; ++i) {
        Vec2 axis = Axis(shape, i);
        // Turned along the ray, each axis is entered at its low end, and the normal there is the
        // axis reversed.
        if (glm::dot(axis, direction) < 0) axis = -axis;
        const auto [low, high] = Span(shape, axis);
        const float start = glm::dot(origin, axis);
        const float rate = glm::dot(direction, axis);
        // A ray that runs along the span never crosses its ends: it is within them all the way or
        // misses.
        if (rate < 1e-6f) {
            if (start < low - Convex::tolerance || start > high + Convex::tolerance) return std::nullopt;
            continue;
        }
        // The last span entered decides. For a box from (0, 0) to (2, 2), a ray from (-3, -3)
        // along (0.6, 0.8) enters at 5 and 3.75 and first leaves at 6.25, so it hits the left side
        // at 5.
        if ((low - start) / rate > entry.distance) entry = {(low - start) / rate, -axis};
        exit = std::min(exit, (high - start) / rate);
    }
    return entry.distance <= exit + Convex::tolerance ? std::optional(entry) : std::nullopt;
}

}  // namespace

float Convex::Area() const {
    float twice = 0;
    // Adds up the triangles that fan out from the first corner; a circle or a segment has none and
    // gets 0.
    for (int i = 1; i + 1 < count; ++i) twice += Cross(points[i] - points[0], Side(i));
    return twice / 2;
}

bool Convex::HasExtent() const {
    constexpr float leastLength = 0.002f;  // Box2D cannot work with less
    // A NaN or an infinity in any of the three carries through the sum.
    if (!std::isfinite(points[0].x + points[0].y + radius)) return false;
    if (count == 1) return radius > leastLength;
    return count == 2 ? glm::length(Side(0)) > leastLength : Area() > leastLength * leastLength;
}

Rect Convex::Bounds() const {
    const auto [left, right] = Span(*this, {1, 0});
    const auto [bottom, top] = Span(*this, {0, 1});
    return {{left, bottom}, {right, top}};
}

Convex Convex::Mapped(const Affine& map) const {
    Convex mapped = *this;
    for (int i = 0; i < count; ++i) mapped.points[i] = map.Point(points[i]);
    // A mirroring map, such as a scale of (-1, 1), turns the corners clockwise.
    if (Cross(map.xAxis, map.yAxis) < 0) std::reverse(mapped.points.begin(), mapped.points.begin() + count);
    mapped.radius *= std::max(glm::length(map.xAxis), glm::length(map.yAxis));
    return mapped;
}

bool Convex::Matches(const Convex& other) const {
    const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) <= tolerance; };
    return std::abs(radius - other.radius) <= tolerance && std::ranges::equal(corners(), other.corners(), near);
}

Vec2 Convex::Nearest(Vec2 point) const {
    if (count == 1) return MoveToward(points[0], point, radius);
    bool inside = count > 2;
    Vec2 nearest = points[0];
    for (int i = 0; i < count; ++i) {
        const Vec2 side = Side(i);
        const Vec2 toPoint = point - points[i];
        // A polygon's side with the point on its inner side cannot be the nearest. This also skips
        // sides of no length before the division by their squared length.
        if (Cross(side, toPoint) >= 0 && count > 2) continue;
        inside = false;
        const Vec2 onSide = points[i] + side * Clamp01(glm::dot(toPoint, side) / glm::dot(side, side));
        if (glm::distance(onSide, point) < glm::distance(nearest, point)) nearest = onSide;
    }
    return inside ? point : nearest;
}

bool Convex::Overlaps(const Convex& other) const {
    if (other.count == 1) {
        const float gap = glm::distance(Nearest(other.points[0]), other.points[0]);
        // At a gap of 1 a circle of radius 1 merely touches, as 1 is not below 0.9999.
        return gap == 0 || gap < other.radius - tolerance;
    }
    if (count == 1) return other.Overlaps(*this);
    return !HasSeparatingAxis(*this, other) && !HasSeparatingAxis(other, *this);
}

float Convex::OverlapAlong(Vec2 axis, const Convex& other) const {
    const auto [low, high] = Span(*this, axis);
    const auto [otherLow, otherHigh] = Span(other, axis);
    // Spans of 0 to 2 and 1.5 to 4 give 0.5; 0 to 2 and 3 to 4 give -1.
    return std::min(high - otherLow, otherHigh - low);
}

std::optional<Convex::Entry> Convex::Cast(Vec2 origin, Vec2 direction) const {
    if (Contains(origin)) return Entry{0, -direction};
    return count == 1 ? CastAtCircle(*this, origin, direction) : CastAtSides(*this, origin, direction);
}

}  // namespace engine
