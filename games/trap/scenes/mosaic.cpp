/*
 * Builds up a list of textured rectangles and paints them all as one graphic. Lay and Put both
 * append to that list without clearing it, so repeated calls add up. Draw walks the list in
 * insertion order, so where pieces overlap the later one covers the earlier.
 */
#include "games/trap/scenes/mosaic.h"

#include "engine/core/math.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"

namespace trap {

using engine::Blend;
using engine::Image;
using engine::Int2;
using engine::Painter;
using engine::Rect;
using engine::Vec2;

void Mosaic::Lay(const Image& material, const std::vector<Int2>& cells, Vec2 origin,
                 const std::function<bool(Int2)>& joins) {
    const Rect& uv = material.region().uv;
    for (const Int2 cell : cells) {
        const Vec2 centre = origin + Vec2{cell} * tile;
        for (const Int2 side : {Int2{-1, -1}, Int2{1, -1}, Int2{-1, 1}, Int2{1, 1}}) {
            // The material is four strips wide and four high, two strips to a tile. A left quarter
            // takes strip 0, the rim, when nothing joins it, and strip 2, the start of the second
            // tile, when something does; a right quarter takes 3 or 1.
            const auto strip = [](int way, bool joined) { return way < 0 ? (joined ? 2 : 0) : (joined ? 1 : 3); };
            const Vec2 quarter{strip(side.x, joins(cell + Int2{side.x, 0})),
                               strip(side.y, joins(cell + Int2{0, side.y}))};
            patches_.push_back({material,
                                Rect::Between(centre, centre + Vec2{side} * (tile / 2)),
                                {uv.At(quarter / 4.0f), uv.At((quarter + 1.0f) / 4.0f)}});
        }
    }
}

void Mosaic::Put(const Image& image, Vec2 position) {
    const Vec2 size = image.size() / pixelsPerUnit;
    // Places the picture by its pivot: with a pivot of (0.5, 0), the position is the middle of the
    // lower edge.
    const Vec2 corner = position - size * image.region().pivot;
    patches_.push_back({image, {corner, corner + size}, image.region().uv});
}

void Mosaic::Draw(Painter& painter) const {
    for (const Patch& patch : patches_)
        painter.Quad(patch.image.region().page, patch.area, patch.uv, color, Blend::normal);
}

}  // namespace trap
