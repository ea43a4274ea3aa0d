// Private to the engine: the app's one typeface. It measures letters, and keeps those that are drawn on pages.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <unordered_map>

#include "engine/render/painter.h"

namespace engine {

class Font {
public:
    struct Glyph {
        Rect area;  // in pixels from the pen's place on the baseline, y up
        Rect uv;
        std::shared_ptr<const GlyphPage> page;
        std::int64_t drawnIn = 0;  // the frame in which it was last drawn
    };

    Font();
    ~Font();

    /// How far the pen moves from one letter to the next, in units of the font size.
    float Advance(char32_t letter, char32_t next);

    /// The letter at that size in real pixels, grown by `edge` pixels all round. Good until the next call.
    const Glyph& Rasterize(Painter& painter, char32_t letter, int size, int edge);

private:
    struct Face;

    /// A free place on the current page, which is a spare or a new one if need be.
    Int2 Reserve(Int2 size);
    void StartPage();
    /// Forgets the glyphs that have not been drawn for a while, so that a page that holds none of those drawn goes.
    void ForgetIdleGlyphs();
    /// A page other than the current one to be filled again with its texture, its glyphs forgotten: the one drawn
    /// longest ago, if none of it has been drawn for a while or as many pages are held as may be. None if there is no
    /// such page.
    std::shared_ptr<const GlyphPage> TakeSparePage();
    /// Forgets the glyphs that have not been drawn for that many frames, and gives the pages that only they were on.
    std::set<std::shared_ptr<const GlyphPage>> ForgetGlyphsUnseenFor(int frames);

    std::unique_ptr<Face> measuring_;
    std::unique_ptr<Face> drawing_;
    std::unordered_map<std::uint64_t, float> advances_;

    std::shared_ptr<const GlyphPage> page_;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs_;
    std::int64_t frame_ = 0;  // of the last call
    Int2 shelf_{0};           // where the next glyph goes
    int shelfHeight_ = 0;
};

}  // namespace engine
