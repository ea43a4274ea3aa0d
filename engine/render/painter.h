// What a visual draws with. It gathers quads, and sends all that share a texture to the GPU at once.
#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/render/visual.h"

namespace engine {

enum class Blend { normal, additive };

struct Corner {
    Vec2 position;  // in the visual's own units
    Vec2 uv;
    Color color;
};

class Painter {
public:
    Painter();
    ~Painter();

    /// Of the visual that is being drawn.
    const Placement& placement() const { return placement_; }
    /// From the visual's own units to the pixels that are being drawn to.
    const Affine& toPixels() const { return toPixels_; }
    /// Of the textures that it holds.
    std::size_t textureBytes() const;

    /// The corners go round the quad. A stretched one, such as the middle of a nine-slice or a soft glow, asks for no
    /// finer rendition of its page however large it is drawn.
    void Quad(const std::shared_ptr<const Page>& page, const std::array<Corner, 4>& corners, Blend blend,
              bool isStretched = false);
    void Quad(const std::shared_ptr<const Page>& page, const Rect& area, const Rect& uv, Color color, Blend blend,
              bool isStretched = false) {
        Quad(page, Corners(area, uv, color, color), blend, isStretched);
    }
    static std::array<Corner, 4> Corners(const Rect& area, const Rect& uv, Color bottom, Color top);

    /// Fills a part of a glyph page's texture that is not in use yet, from that top left corner on. The page itself
    /// stays as it is.
    void Patch(const std::shared_ptr<const GlyphPage>& page, Int2 corner, const Picture& picture);

    // For whoever draws a frame.

    /// Draws the visuals into the current target, which has that size and shows the screen through that viewport.
    /// Gives the number of draw calls it took. `fringe` is the camera's, and applies to all that lies under the
    /// screen's first canvas.
    int Paint(const std::vector<Placement>& visuals, const Viewport& viewport, Int2 targetSize, Color background,
              float fringe);

private:
    struct Gpu;

    void Clear(const Viewport& viewport, Int2 targetSize, Color background);
    void Draw(std::span<const Placement> visuals, const Viewport& viewport, Int2 targetSize);
    void DrawFringed(std::span<const Placement> visuals, const Viewport& viewport, Int2 targetSize, Color background,
                     float fringe);
    void Flush();
    void SetClip(const Rect& clip);

    std::unique_ptr<Gpu> gpu_;
    Placement placement_;
    Affine toPixels_;
    Rect clipInPixels_;
};

}  // namespace engine
