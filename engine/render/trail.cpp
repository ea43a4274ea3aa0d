/*
 * Remembers where an object has been and draws that path as a tapering ribbon. OnLateFrame records
 * one world position a frame and drops those that are too old. Draw brings the marks into the
 * object's present space, smooths them, and lays a narrower core over the rim.
 */
#include "engine/render/trail.h"

#include "engine/core/time.h"
#include "engine/render/line.h"

namespace engine {
namespace {

constexpr int smoothings = 3;
constexpr float coreShare = 0.6f;  // of the width
constexpr float widestAt = 0.85f;  // of the way from the tail to the head

/// The path between the same two ends, with its corners cut off.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& path) {
    std::vector<Vec2> smooth{path.front()};
    for (std::size_t i = 1; i < path.size(); ++i) {
        // Inner corners are replaced by points a quarter and three quarters along each segment, so
        // each pass doubles the number of points: 12 become 96 after three.
        for (const float share : {0.25f, 0.75f}) smooth.push_back(Lerp(path[i - 1], path[i], share));
    }
    smooth.push_back(path.back());
    return smooth;
}

void DrawRibbon(Painter& painter, const std::vector<Vec2>& path, float width, Color color) {
    const std::size_t last = path.size() - 1;
    const auto across = [&](std::size_t i) {
        // No width at either end makes the ribbon pointed. Equal neighbours give no direction, and
        // normalizing a zero vector would spoil the corners.
        if (i == 0 || i == last || path[i + 1] == path[i - 1]) return Vec2{0};
        const float share = static_cast<float>(i) / static_cast<float>(last);
        // The width grows evenly to its full size at 0.85 of the way, then rounds off quickly: it
        // is half at 0.425 and half again at 0.9625.
        const float taper = std::min(share / widestAt, std::sqrt((1 - share) / (1 - widestAt)));
        return Perpendicular(glm::normalize(path[i + 1] - path[i - 1])) * (width * taper / 2);
    };
    for (std::size_t i = 0; i < last; ++i) {
        painter.Quad(StrokePage(),
                     {{{path[i] - across(i), {0.5f, 0}, color},
                       {path[i + 1] - across(i + 1), {0.5f, 0}, color},
                       {path[i + 1] + across(i + 1), {0.5f, 1}, color},
                       {path[i] + across(i), {0.5f, 1}, color}}},
                     Blend::normal);
    }
}

}  // namespace

void Trail::OnLateFrame() {
    for (Mark& mark : marks_) mark.age += Time::frame;
    // The new mark is added after the ageing, so it starts at age 0.
    marks_.push_back({object().position()});
    std::erase_if(marks_, [this](const Mark& mark) { return mark.age >= time; });
}

void Trail::Draw(Painter& painter) const {
    const Affine fromWorld = object().toWorld().Inverse();
    std::vector<Vec2> path;
    for (const Mark& mark : marks_) path.push_back(fromWorld.Point(mark.position));
    // Resting frames leave repeated points, and an object that has not moved is left with a single
    // one and draws nothing.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (path.size() < 2) return;

    for (int i = 0; i < smoothings; ++i) path = Smoothed(path);
    const float width = style.width * painter.placement().pixel;
    DrawRibbon(painter, path, width, style.rim * color);
    DrawRibbon(painter, path, width * coreShare, style.core * color);
}

}  // namespace engine
