/*
 * Draws a line as stretched pieces of one small disc picture, three quads to a segment, so that
 * the round ends and joints come from the texture.
 */
#include "engine/render/line.h"

namespace engine {
namespace {

Image MakeDisc() {
    constexpr int side = 24;
    constexpr float radius = side / 2.0f;
    Picture disc({side, side});
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const float distance = glm::distance(Vec2{x, y} + 0.5f, Vec2{radius});
            // Alpha falls from 1 at 9.5 pixels from the centre to 0 at 11.5, just inside the edge
            // at 12.
            disc.At(x, y) = Pixel::Of(Color{}.WithAlpha((radius - 0.5f - distance) / 2));
        }
    }
    return Image(std::move(disc));
}

}  // namespace

const std::shared_ptr<const Page>& StrokePage() {
    static const Image disc = MakeDisc();
    return disc.region().page;
}

void Line::Draw(Painter& painter) const {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = points[i - 1];
        const Vec2 to = points[i];
        // Equal points give no direction, and a zero vector cannot be normalised.
        if (from == to) continue;
        const Vec2 along = glm::normalize(to - from) * (width / 2);
        const Vec2 across = Perpendicular(along);
        const auto stretch = [&](Vec2 start, float startU, Vec2 end, float endU) {
            painter.Quad(StrokePage(),
                         {{{start - across, {startU, 0}, color},
                           {end - across, {endU, 0}, color},
                           {end + across, {endU, 1}, color},
                           {start + across, {startU, 1}, color}}},
                         blend);
        };
        // From (0, 0) to (10, 0) at width 2, the quads span x from -1 to 0, 0 to 10 and 10 to 11:
        // half the disc, its middle column, the other half.
        stretch(from - along, 0, from, 0.5f);
        stretch(from, 0.5f, to, 0.5f);
        stretch(to, 0.5f, to + along, 1);
    }
}

}  // namespace engine
