#include "engine/render/detail/font.h"

#include <SDL_ttf.h>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/render/detail/sdl.h"

namespace engine {
namespace {

constexpr int measuringSize = 500;  // large, so that whole pixels are fine enough for any size
constexpr Int2 pageSize{1024, 640};
constexpr int mostPages = 8;  // held at once: past that, the page drawn longest ago is filled again
constexpr int idleFrames = 2 * Time::framesPerSecond;  // after which a glyph that is not drawn is forgotten
// Or that many, when a page is full and one that only such glyphs hold can take its place.
constexpr int spareFrames = Time::framesPerSecond / 2;

/// The top left corner and the size of what is not transparent.
std::pair<Int2, Int2> InkBounds(const Picture& picture) {
    Int2 low = picture.size;
    Int2 high{0};
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            if (picture.At(x, y).a == 0) continue;
            low = glm::min(low, Int2{x, y});
            high = glm::max(high, Int2{x + 1, y + 1});
        }
    }
    return {low, glm::max(high - low, 0)};
}

}  // namespace

struct Font::Face {
    const std::string file = ReadFile(AssetPath("fonts/Quicksand-Bold.ttf")).value_or("");
    TTF_Font* font;

    Face() {
        TTF_Init();
        font = TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, measuringSize);
        if (!font) throw std::runtime_error(std::string("cannot open the font: ") + TTF_GetError());
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    ~Face() {
        TTF_CloseFont(font);
        TTF_Quit();
    }

    int Width(const std::string& text) const {
        int width = 0;
        TTF_SizeUTF8(font, text.c_str(), &width, nullptr);
        return width;
    }
};

Font::Font() : measuring_(std::make_unique<Face>()), drawing_(std::make_unique<Face>()) {
    StartPage();
}

Font::~Font() = default;

// Only shaping a text applies this font's kerning. The bars keep overhangs at the ends out of the widths, and the
// non-joiner keeps "fi" two letters.
float Font::Advance(char32_t letter, char32_t next) {
    const auto [entry, isNew] = advances_.try_emplace(std::uint64_t{letter} << 32 | next);
    if (isNew) {
        const std::string rest = (letter == 'f' ? "\u200c" : "") + EncodeUtf8(next) + "|";
        const int width = measuring_->Width("|" + EncodeUtf8(letter) + rest) - measuring_->Width("|" + rest);
        entry->second = static_cast<float>(width) / measuringSize;
    }
    return entry->second;
}

const Font::Glyph& Font::Rasterize(Painter& painter, char32_t letter, int size, int edge) {
    if (const std::int64_t now = Time::FrameCount(); now != frame_) {
        frame_ = now;
        if (now % Time::framesPerSecond == 0) ForgetIdleGlyphs();
    }
    const std::tuple key{letter, size, edge};
    if (const auto known = glyphs_.find(key); known != glyphs_.end()) {
        known->second.drawnIn = frame_;
        return known->second;
    }

    TTF_Font* font = drawing_->font;
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, size);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
    // The surface starts at the pen and the line's top, or further out where the letter or its edge reaches there.
    const Int2 surfaceCorner{std::min(left, 0) - edge, std::max(top, TTF_FontAscent(font)) + edge};

    TTF_SetFontOutline(font, edge);
    const SdlPointer<SDL_Surface> surface(TTF_RenderGlyph32_Blended(font, letter, {255, 255, 255, 255}));
    const Picture whole = surface ? ToPicture(*surface) : Picture();

    constexpr int margin = 2;  // the outer pixel of it stays out of the quad, so that filtering meets no neighbour
    const auto [inkCorner, inkSize] = InkBounds(whole);
    Picture cell = whole.Cropped(inkCorner - margin, inkSize + 2 * margin);
    for (Pixel& pixel : cell.pixels) pixel = {255, 255, 255, pixel.a};
    const Int2 place = Reserve(cell.size);
    painter.Patch(page_, place, cell);

    const Vec2 shown = inkSize + 2;
    const Vec2 bottomLeft{surfaceCorner.x + inkCorner.x - 1, surfaceCorner.y - inkCorner.y - inkSize.y - 1};
    const Vec2 uvTopLeft = Vec2{place + 1} / Vec2{pageSize};
    const Vec2 uvSize = shown / Vec2{pageSize};
    return glyphs_[key] = {{bottomLeft, bottomLeft + shown},
                           {uvTopLeft + Vec2{0, uvSize.y}, uvTopLeft + Vec2{uvSize.x, 0}},
                           page_,
                           frame_};
}

Int2 Font::Reserve(Int2 size) {
    if (!page_) StartPage();
    if (shelf_.x + size.x > pageSize.x) shelf_ = {0, shelf_.y + std::exchange(shelfHeight_, 0)};
    if (shelf_.y + size.y > pageSize.y) StartPage();
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return {std::exchange(shelf_.x, shelf_.x + size.x), shelf_.y};
}

void Font::ForgetIdleGlyphs() {
    if (ForgetGlyphsUnseenFor(idleFrames).contains(page_)) page_.reset();  // the next glyph starts a page
}

void Font::StartPage() {
    shelf_ = {0, 0};
    shelfHeight_ = 0;
    if (std::shared_ptr<const GlyphPage> spare = TakeSparePage()) {
        page_ = std::move(spare);
        return;
    }
    page_ = std::make_shared<GlyphPage>(pageSize);
}

std::shared_ptr<const GlyphPage> Font::TakeSparePage() {
    std::map<std::shared_ptr<const GlyphPage>, std::int64_t> lastDrawn;  // the frame in which a glyph of it last was
    for (const auto& [key, glyph] : glyphs_) {
        std::int64_t& last = lastDrawn[glyph.page];
        last = std::max(last, glyph.drawnIn);
    }
    lastDrawn.erase(page_);
    const auto oldest = std::ranges::min_element(lastDrawn, {}, &decltype(lastDrawn)::value_type::second);
    if (oldest == lastDrawn.end()) return nullptr;
    const std::size_t held = lastDrawn.size() + (page_ ? 1 : 0);
    if (frame_ - oldest->second <= spareFrames && held < mostPages) return nullptr;

    const std::shared_ptr<const GlyphPage> spare = oldest->first;
    std::erase_if(glyphs_, [&spare](const auto& entry) { return entry.second.page == spare; });
    return spare;
}

std::set<std::shared_ptr<const GlyphPage>> Font::ForgetGlyphsUnseenFor(int frames) {
    std::set<std::shared_ptr<const GlyphPage>> emptied;
    std::erase_if(glyphs_, [&](const auto& entry) {
        const bool isUnseen = frame_ - entry.second.drawnIn > frames;
        if (isUnseen) emptied.insert(entry.second.page);
        return isUnseen;
    });
    for (const auto& [key, glyph] : glyphs_) emptied.erase(glyph.page);
    return emptied;
}

}  // namespace engine
