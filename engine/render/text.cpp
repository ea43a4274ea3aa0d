/*
 * Draws laid-out letters as glyph quads from a shared font, rasterized near the size at which they
 * will appear. Both Extent and Draw go through layout(), which lays the text out again only after
 * the text or style has changed. Draw then picks a raster size, places each glyph, and makes one
 * pass for the edge, if there is one, and one for the fill.
 */
#include "engine/render/text.h"

#include "engine/core/run_state.h"
#include "engine/render/detail/font.h"

namespace engine {
namespace {

constexpr float edgeShare = 0.1f;  // of the font size
constexpr float largestRaster = 300;

/// A text that is being scaled is drawn from one of a few sizes, or every frame would need new glyphs.
float RasterScale(float scale) {
    constexpr float stepsPerDoubling = 2;
    // Sizes are a factor of about 1.41 apart, and subtracting 0.3 lets glyphs be magnified by up
    // to about 11% before the next size is taken: a scale of 1.1 still gives 1, while 1.5 gives
    // 1.41.
    const float steps = std::ceil(std::log2(std::max(scale, 0.5f)) * stepsPerDoubling - 0.3f);
    return std::exp2(steps / stepsPerDoubling);
}

}  // namespace

const TextLayout& Text::layout() const {
    // Both fields are public and can change without notice, so they are compared by value on each
    // call. A new layout overwrites the one that earlier references point to.
    if (text != laidOutText_ || style != laidOutStyle_) {
        layout_ = LayOut(text, style);
        laidOutText_ = text;
        laidOutStyle_ = style;
    }
    return layout_;
}

std::optional<Rect> Text::Extent(const Placement& placement) const {
    if (text.empty()) return std::nullopt;
    const TextLayout& laidOut = layout();
    const float left = laidOut.extent.x * static_cast<float>(style.align) / 2;
    const float edge = style.edge ? laidOut.size * edgeShare : 0;
    const Rect area{(Vec2{-left, -laidOut.extent.y / 2} - edge) * placement.pixel,
                    (Vec2{laidOut.extent.x - left, laidOut.extent.y / 2} + edge) * placement.pixel};
    return placement.toScreen.Bounds(area);
}

void Text::Draw(Painter& painter) const {
    const Placement& placement = painter.placement();
    const float magnified = glm::length(placement.toScreen.yAxis) * placement.pixel;
    // A magnification of 0 must stop here, since the scales below divide by the length of the same
    // axis.
    if (text.empty() || color.a <= 0 || magnified <= 0) return;

    const TextLayout& laidOut = layout();
    // Dividing by the object's own scale leaves only that of the screen, and RasterScale puts the
    // object's back in coarse steps. Size 28 at a window scale of 1.5, magnified 1.2 times, is
    // rasterized at 28 * 1.5 * 1.41, or 59.
    const float windowScale = glm::length(painter.toPixels().yAxis) / glm::length(placement.toScreen.yAxis);
    const float raster =
        std::clamp(std::round(laidOut.size * windowScale * RasterScale(magnified)), 4.0f, largestRaster);
    const float rasterPixel = laidOut.size / raster * placement.pixel;  // in the object's units
    const bool isUpright = painter.toPixels().xAxis.y == 0;
    Font& font = RunState<Font>();

    const auto drawLetters = [&](int edge, auto colorAt) {
        for (const TextLayout::Letter& letter : laidOut.letters) {
            Vec2 pen = letter.pen * placement.pixel;
            if (isUpright) {  // a baseline between two rows of pixels would blur
                const float row = painter.toPixels().Point(pen).y;
                // The shift is found in pixels and divided by the axis to get the object's units,
                // which also handles its sign where y points up and rows count down.
                pen.y += (std::round(row) - row) / painter.toPixels().yAxis.y;
            }
            const Font::Glyph& glyph = font.Rasterize(painter, letter.character, static_cast<int>(raster), edge);
            const Rect area{pen + glyph.area.min * rasterPixel, pen + glyph.area.max * rasterPixel};
            const Color bottom = colorAt(letter, glyph.area.min.y / raster);
            const Color top = colorAt(letter, glyph.area.max.y / raster);
            painter.Quad(glyph.page, Painter::Corners(area, glyph.uv, bottom, top), Blend::normal);
        }
    };

    // The edges of all letters go down before any fill, or a letter's edge would cover part of its
    // neighbour.
    if (style.edge) {
        // Neighbouring edges overlap, so they fade faster than the fill to look alike.
        const Color edge = style.edge->WithAlpha(style.edge->a * color.a * color.a * placement.tint.a);
        drawLetters(std::max(1, static_cast<int>(std::lround(raster * edgeShare))), [&](auto&, float) { return edge; });
    }
    drawLetters(0, [this](const TextLayout::Letter& letter, float height) {
        constexpr float gradientHeight = 0.7f;  // of the font size
        const Color shade = Lerp(style.fillBelow.value_or(style.fill), style.fill, Clamp01(height / gradientHeight));
        return letter.color.value_or(shade) * color;
    });
}

}  // namespace engine
