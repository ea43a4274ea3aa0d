/*
 * Turns pages into SDL textures and counts their bytes, so that those left over from earlier
 * scenes can make way when a new one needs room. Ready is the way in: it finds the page's entry,
 * drops a texture that no longer suits, has MakeRoom free others, then has LoadPage read the file
 * or upload the picture. Loaded settles beforehand which pixels of which rendition go in, so the
 * cost is known before the texture is made. The count has to match the textures held, so they are
 * let go through Free, which subtracts their bytes.
 */
#include "engine/render/detail/texture_cache.h"

#include <ranges>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/render/page_file.h"

namespace engine {
namespace {

// Bytes of textures in all. Beyond it, the baked pages that the current scene has not drawn go: first those that the
// fewest scenes have drawn, such as one game's own, and of these those drawn longest ago. Below it, they stay for a
// quick return. The current scene's own are never let go.
constexpr std::size_t textureBudget = std::size_t{16} << 20;

// The smaller renditions come first and the page's own file follows: with two smaller ones, 0 and
// 1 pick those and 2 the full page. Ready relies on this order when it takes a lower number for a
// coarser texture.
Rendition RenditionOf(const Page& page, int index) {
    if (index < std::ssize(page.smaller)) return page.smaller[index];
    return {page.file, page.file.empty() ? page.picture.size : page.size, page.scale};
}

SdlPointer<SDL_Texture> MakeTexture(SDL_Renderer* renderer, Int2 size) {
    SdlPointer<SDL_Texture> texture(SDL_CreateTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

/// Rows a strip at a time: first touching the memory for a whole page would take longer than all the rest.
SdlPointer<SDL_Texture> LoadBakedPage(SDL_Renderer* renderer, const Page& page, const Loaded& loaded) {
    constexpr int stripHeight = 32;
    const std::filesystem::path file = RenditionOf(page, loaded.rendition).file;
    const MappedFile bytes(file);
    page_file::Reader reader(bytes.bytes());
    // The sheet's index only names the size; the file's own, which the reader has bounded, must agree.
    bool isSound = reader.width > 0 && Int2{reader.width, reader.height} == loaded.fileSize;
    SdlPointer<SDL_Texture> texture = MakeTexture(renderer, isSound ? loaded.size : Int2{1});
    Picture strip({reader.width, stripHeight});
    const int end = loaded.corner.y + loaded.size.y;
    // Rows are unpacked in order from the top, so strips above the part are read too and then
    // skipped. With corner.y 40 and 50 rows, end is 90: the strip at 0 gives nothing, the one at
    // 32 gives its rows 8 to 31 to texture rows 0 to 23, and the one at 64 gives 26 rows from
    // texture row 24 on.
    for (int top = 0; isSound && top < end; top += stripHeight) {
        if (reader.height - top < stripHeight) strip = Picture({reader.width, reader.height - top});
        isSound = reader.Unpack<Pixel>(strip.pixels);
        const int first = std::max(top, loaded.corner.y), last = std::min(top + strip.size.y, end);
        if (!isSound || first >= last) continue;
        // A strip wanted whole is recoloured in place, without a copy, as the next Unpack
        // overwrites it anyway.
        if (loaded.size.x == reader.width && first == top && last == top + strip.size.y) {
            Recolor(strip, page.look);
            Upload(texture.get(), {0, top - loaded.corner.y}, strip);
        } else {
            Picture part = strip.Cropped({loaded.corner.x, first - top}, {loaded.size.x, last - first});
            Recolor(part, page.look);
            Upload(texture.get(), {0, first - loaded.corner.y}, part);
        }
    }
    if (!isSound) LogError("cannot read the sprites in {}", file.string());
    return texture;
}

SdlPointer<SDL_Texture> LoadPage(SDL_Renderer* renderer, const Page& page, const Loaded& loaded) {
    if (!page.file.empty()) return LoadBakedPage(renderer, page, loaded);
    SdlPointer<SDL_Texture> texture = MakeTexture(renderer, loaded.size);
    if (page.look == Look::plain && loaded.size == page.picture.size) {
        Upload(texture.get(), {}, page.picture);  // a glyph page has none yet
    } else {
        Upload(texture.get(), {}, Recolored(page.picture.Cropped(loaded.corner, loaded.size), page.look));
    }
    return texture;
}

}  // namespace

// For a part from 0.25 to 0.5 of a side of 256 pixels, the corner is 64 - 1 = 63 and the end 128 +
// 1 = 129, so 66 pixels are loaded. Both ends are clamped to the file.
Loaded::Loaded(const Page& page, int index) : rendition(index), fileSize(RenditionOf(page, index).size) {
    if (page.part == Rect{Vec2{0}, Vec2{1}}) {
        size = fileSize;
        return;
    }
    // A pixel more all round, for the filtering at the part's edges.
    corner = glm::max(Int2{glm::floor(page.part.min * Vec2{fileSize})} - 1, 0);
    size = glm::min(Int2{glm::ceil(page.part.max * Vec2{fileSize})} + 1, fileSize) - corner;
}

void Upload(SDL_Texture* texture, Int2 corner, const Picture& picture) {
    const SDL_Rect area{corner.x, corner.y, picture.size.x, picture.size.y};
    if (!picture.pixels.empty()) SDL_UpdateTexture(texture, &area, picture.pixels.data(), picture.size.x * 4);
}

const TextureCache::Texture& TextureCache::Ready(const std::shared_ptr<const Page>& page, int rendition,
                                                 float windowScale) {
    auto found = entries_.find(page);
    if (found == entries_.end()) found = entries_.try_emplace(page, Entry{.isBaked = !page->file.empty()}).first;
    Entry& entry = found->second;
    const std::optional<Texture>& held = entry.texture;
    // A finer texture stays while the window's scale does, so that draws at different sizes do not
    // reload it in turn: with 2 held, a request for 1 is served from it, but after a change of
    // scale 1 is loaded.
    const bool isStale = held && (held->loaded.rendition < rendition ||
                                  (entry.windowScale != windowScale && held->loaded.rendition != rendition));
    if (isStale) Free(entry);
    if (!entry.texture) {
        const Loaded loaded(*page, rendition);
        // A stale texture has been given back by now, so its bytes are not counted twice; and this
        // entry, holding none, cannot be picked by MakeRoom.
        MakeRoom(loaded.Bytes());
        entry.texture = Texture{LoadPage(renderer_, *page, loaded), loaded};
        entry.windowScale = windowScale;
        bytes_ += loaded.Bytes();
    }
    if (entry.scene != Scenes::CurrentIndex()) ++entry.scenesDrawnIn;
    entry.scene = Scenes::CurrentIndex();
    entry.drawnAt = Time::FrameClock();
    return *entry.texture;
}

void TextureCache::ForgetGonePages() {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if (entry->first.expired()) {
            // Erasing alone would destroy the texture but leave its bytes in the count.
            Free(entry->second);
            entry = entries_.erase(entry);
        } else {
            ++entry;
        }
    }
}

void TextureCache::MakeRoom(std::size_t bytes) {
    bool freed = false;
    const auto goesSooner = [](const Entry& one, const Entry& other) {
        return std::pair{one.scenesDrawnIn, one.drawnAt} < std::pair{other.scenesDrawnIn, other.drawnAt};
    };
    while (bytes_ + bytes > textureBudget) {
        Entry* first = nullptr;
        for (Entry& entry : entries_ | std::views::values) {
            const bool isLeftOver = entry.isBaked && entry.texture && entry.scene != Scenes::CurrentIndex();
            if (isLeftOver && (!first || goesSooner(entry, *first))) first = &entry;
        }
        // Nothing more may go, so the load goes ahead over the budget.
        if (!first) break;
        Free(*first);
        freed = true;
    }
    if (freed) WaitForDriverToFreeTextures();
}

void TextureCache::Free(Entry& entry) {
    if (entry.texture) bytes_ -= entry.texture->loaded.Bytes();
    entry.texture.reset();
}

void TextureCache::WaitForDriverToFreeTextures() {
    SDL_RenderFlush(renderer_);
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    SDL_RenderReadPixels(renderer_, &corner, pixelFormat, &pixel, sizeof pixel);
}

}  // namespace engine
