// Private to the painter: the textures of the pages that it draws, each loaded in the rendition that it asks for, and
// all of them kept within a budget.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>

#include "engine/render/detail/sdl.h"
#include "engine/render/image.h"

namespace engine {

/// What of a page's file or picture a texture holds, in the pixels of one of its renditions.
struct Loaded {
    int rendition = 0;
    Int2 fileSize{0};
    Int2 corner{0};
    Int2 size{0};

    Loaded(const Page& page, int index);

    std::size_t Bytes() const { return std::size_t{4} * size.x * size.y; }
};

/// A page's texture lasts as long as the page: while a sheet, an image or the font holds it, it may be drawn again.
/// Past the budget, the baked pages that the current scene has not drawn make way (they can be read again).
class TextureCache {
public:
    struct Texture {
        SdlPointer<SDL_Texture> handle;
        Loaded loaded;
    };

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Bytes of the textures loaded now.
    std::size_t bytes() const { return bytes_; }

    /// The page's texture, to be drawn now in that rendition, which was chosen for a window of that scale (window
    /// pixels to a design pixel). The one loaded serves if it is as fine, and was chosen for a window of that scale or
    /// is that rendition; otherwise it is loaded again.
    const Texture& Ready(const std::shared_ptr<const Page>& page, int rendition, float windowScale);

    /// Frees the textures of the pages that nothing holds any more.
    void ForgetGonePages();

private:
    struct Entry {
        bool isBaked = false;            // can be read again from its file
        std::optional<Texture> texture;  // none once it has made way, until it is drawn again
        float windowScale = 0;           // when its rendition was chosen
        int scene = -1;                  // in which it was last drawn
        int scenesDrawnIn = 0;           // each time a scene is loaded
        double drawnAt = 0;
    };

    /// Frees the textures of baked pages that earlier scenes left behind until there is room for that many more bytes,
    /// or no such page is left.
    void MakeRoom(std::size_t bytes);
    /// Keeps what is known of its use.
    void Free(Entry& entry);
    /// Stalls the frame: sends the driver the drawing so far and reads a pixel back, so that it finishes drawing, and
    /// only then frees the memory of the textures destroyed before.
    void WaitForDriverToFreeTextures();

    SDL_Renderer* renderer_;
    std::map<std::weak_ptr<const Page>, Entry, std::owner_less<>> entries_;
    std::size_t bytes_ = 0;
};

/// Into the texture, from that top left corner on. A picture of no pixels leaves it as it is.
void Upload(SDL_Texture* texture, Int2 corner, const Picture& picture);

}  // namespace engine
