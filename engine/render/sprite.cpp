/*
 * Draws an image as one quad, or as nine when its region has borders, and reports where it lands
 * on the screen. Draw, Cover and Extent all rely on DrawnArea, so the reported place matches the
 * drawn one. DrawnArea and DrawPass read the image's region without a check, so their callers here
 * first test that there is an image.
 */
#include "engine/render/sprite.h"

namespace engine {
namespace {

void DrawNineSlice(Painter& painter, const Image::Region& region, const Rect& area, Color tint, Blend blend,
                   Look look) {
    // Borders that would not fit shrink together.
    const float pixel = painter.placement().pixel;
    // The tiny minimum avoids a division by zero where a side has no border. With a pixel of 1,
    // borders of 20 + 20 in an area 30 wide get a factor of 0.75, so each is drawn 15 wide and the
    // middle has no width left.
    const Vec2 borders = glm::max((region.borderLow + region.borderHigh) * pixel, 1e-6f);
    const Vec2 borderScale = glm::min(area.size() / borders, 1.0f) * pixel;

    const std::array cuts{area.min, area.min + region.borderLow * borderScale,
                          area.max - region.borderHigh * borderScale, area.max};
    const std::array uvs{region.uv.min, region.uv.At(region.borderLow / region.size),
                         region.uv.At(1.0f - region.borderHigh / region.size), region.uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [x, y](const auto& at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            painter.Quad(InLook(region, look), cell(cuts), cell(uvs), tint, blend, region.soft || x == 1 || y == 1);
        }
    }
}

}  // namespace

void Sprite::Draw(Painter& painter) const {
    if (!image || fill <= 0 || color.a <= 0) return;
    DrawPass(painter, color, blend);
    if (flash <= 0) return;
    constexpr int flashPasses = 2;  // one would leave the darker colours far from white
    for (int i = 0; i < flashPasses; ++i) DrawPass(painter, Color{}.WithAlpha(flash * color.a), Blend::additive);
}

void Sprite::DrawPass(Painter& painter, Color tint, Blend passBlend) const {
    const Image::Region& region = image.region();
    const Rect area = DrawnArea(painter.placement().pixel);

    if (region.borderLow != Vec2{0} || region.borderHigh != Vec2{0}) {
        DrawNineSlice(painter, region, area, tint, passBlend, look);
    } else {
        // The texture is cut by the same share by which DrawnArea cuts the width, so a partly
        // filled image is not squeezed.
        const Vec2 shown{std::min(fill, 1.0f), 1};
        painter.Quad(InLook(region, look), area, {region.uv.min, region.uv.At(shown)}, tint, passBlend, region.soft);
    }
}

std::optional<Rect> Sprite::Cover(const Placement& placement) const {
    const Affine& toScreen = placement.toScreen;
    const bool isUpright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
    // The area counts as covered only if nothing can show through it, so a slight turn, a fade or
    // a missing share is enough to give up the claim.
    if (!image || !image.region().opaque || !isUpright || fill < 1 || blend != Blend::normal ||
        color.a * placement.tint.a < 1)
        return std::nullopt;
    return toScreen.Bounds(DrawnArea(placement.pixel)).Intersection(placement.clip);
}

std::optional<Rect> Sprite::Extent(const Placement& placement) const {
    if (!image || fill <= 0) return std::nullopt;
    return placement.toScreen.Bounds(DrawnArea(placement.pixel));
}

Rect Sprite::DrawnArea(float pixel) const {
    const Vec2 whole = DrawnSize(pixel);
    const Vec2 pivot = image.region().pivot;
    // Only the right side moves with the fill: 100 wide, with the pivot at 0.5 and a fill of 0.5,
    // spans -50 to 0.
    return {-whole * pivot, whole * (Vec2{std::min(fill, 1.0f), 1} - pivot)};
}

Vec2 Sprite::DrawnSize(float pixel) const {
    if (size == Vec2{0}) return image.size() * pixel;
    if (!keepShape) return size;
    const Vec2 fit = size / image.size();
    return image.size() * std::min(fit.x, fit.y);
}

}  // namespace engine
