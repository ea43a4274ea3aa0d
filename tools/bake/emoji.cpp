// Bakes a list of pictograms, cut from the colour emoji font.
#include <SDL_ttf.h>
#include <glib.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "tools/bake/atlas.h"
#include "tools/bake/bakers.h"

namespace bake {
namespace {

constexpr int glyphWidth = 136, glyphHeight = 128;  // the one size that the font has
constexpr gunichar colourSelector = 0xfe0f;         // asks for a character's emoji form, and has no glyph itself

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Validation comes first, because stepping through the characters relies on well-formed UTF-8. A
// heart followed by the colour selector passes if the font has the heart.
bool HasCharacters(TTF_Font* font, const std::string& glyph) {
    if (!g_utf8_validate(glyph.c_str(), -1, nullptr)) return false;
    for (const char* next = glyph.c_str(); *next; next = g_utf8_next_char(next)) {
        const gunichar character = g_utf8_get_char(next);
        if (character != colourSelector && !TTF_GlyphIsProvided32(font, character)) return false;
    }
    return true;
}

/// Premultiplied ARGB, as the font's bitmaps are.
Surface RenderGlyph(TTF_Font* font, const std::string& glyph) {
    if (!HasCharacters(font, glyph)) Fail("the emoji font lacks '{}'", glyph);
    Surface surface(TTF_RenderUTF8_Blended(font, glyph.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
    // A sequence that the font does not join comes out as several glyphs side by side, and so
    // wider than 136 pixels.
    if (!surface || surface->w != glyphWidth) Fail("'{}' is not one glyph of the emoji font", glyph);
    return surface;
}

Image Shrink(const SDL_Surface& glyph, int width, int height) {
    return Image::Draw(width, height, [&](cairo_t* context) {
        // The cairo surface borrows the glyph's pixels without copying them, so the glyph must
        // live until the drawing is done.
        cairo_surface_t* source = cairo_image_surface_create_for_data(
            static_cast<unsigned char*>(glyph.pixels), CAIRO_FORMAT_ARGB32, glyph.w, glyph.h, glyph.pitch);
        cairo_scale(context, double(width) / glyphWidth, double(height) / glyphHeight);
        cairo_set_source_surface(context, source, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BEST);
        cairo_paint(context);
        // The context's pattern holds a reference of its own, so this only gives up ours.
        cairo_surface_destroy(source);
    });
}

Sprite DrawSprite(TTF_Font* font, const std::string& id, const std::string& glyph, double size) {
    if (size <= 0) Fail("'{}' needs a 'size N' line above it", id);
    // Capped at 1, so a glyph is never enlarged. If size * standardScale is 64, the scale is 0.5
    // and the image 68x64 pixels.
    const double scale = std::min(1.0, size * standardScale / glyphHeight);
    // The rendered surface is a temporary that lives to the end of this statement, long enough for
    // Shrink to read it.
    Image image = Shrink(*RenderGlyph(font, glyph), std::lround(glyphWidth * scale), std::lround(glyphHeight * scale));
    if (image.InkBounds().width == 0) Fail("'{}' draws nothing", id);
    // Pixels per unit of size, taken from the rounded height: 64 pixels for a size of 32 give 2.
    // It has to be read before the image is moved into the sprite.
    const double bakedScale = image.height() / size;
    return {id, std::move(image), {size * glyphWidth / glyphHeight, size}, {0.5, 0.5}, {}, "", bakedScale};
}

}  // namespace

Paths BakeEmojiSheet(const Path& source, const Path& stem) {
    if (TTF_Init() != 0) Fail("{}", TTF_GetError());
    const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(EMOJI_FONT, glyphHeight),
                                                                   TTF_CloseFont);
    if (!font) Fail("{}", TTF_GetError());

    Atlas atlas;
    // Holds from one 'size' line to the next. While it is 0, DrawSprite rejects any glyph, so a
    // list must open with a size.
    double size = 0;
    for (const Line& line : ReadLines(source)) {
        AtLine(line.number, [&] {
            if (line.words.size() != 2) Fail("expected 'size N' or 'ID GLYPH'");
            // This makes 'size' a reserved word, which cannot serve as a sprite's ID.
            if (line.words[0] == "size") {
                size = ParseNumber(line.words[1]);
            } else {
                atlas.Add(DrawSprite(font.get(), line.words[0], line.words[1], size));
            }
        });
    }
    return atlas.Save(stem);
}

}  // namespace bake
