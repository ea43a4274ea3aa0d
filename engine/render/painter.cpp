#include "engine/render/painter.h"

#include "engine/core/run_state.h"
#include "engine/platform/window.h"
#include "engine/render/detail/sdl.h"
#include "engine/render/detail/texture_cache.h"

namespace engine {
namespace {

constexpr Color barColor = Rgb(0x0e0a1c);  // round the screen, in a window of another shape

/// Window pixels to a design pixel of the page's art, as the quad draws it: the lesser along its two sides.
float DrawnScale(const Page& page, const std::array<Corner, 4>& corners, const std::array<Vec2, 4>& points) {
    float least = INFINITY;
    for (const int side : {1, 3}) {
        const float texels = glm::length((corners[side].uv - corners[0].uv) * Vec2{page.size});
        if (texels > 0) least = std::min(least, glm::distance(points[side], points[0]) / texels);
    }
    return std::isfinite(least) ? least * page.scale : 0;
}

SDL_Color ToSdl(const Color& color) {
    const Pixel pixel = Pixel::Of(color);
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

SDL_Rect ToSdl(const Rect& rect) {
    const Int2 low = glm::round(rect.min);
    const Int2 size = Int2{glm::round(rect.max)} - low;
    return {low.x, low.y, size.x, size.y};
}

/// Of a target of that size, in its pixels.
Rect Bounds(Int2 targetSize) {
    return {Vec2{0}, Vec2{targetSize}};
}

void SetDrawColor(SDL_Renderer* renderer, const Color& color) {
    const Pixel pixel = Pixel::Of(color);
    SDL_SetRenderDrawColor(renderer, pixel.r, pixel.g, pixel.b, 255);
}

/// A sprite may be drawn this much larger than its rendition's pixels, as when it pulses, before a finer one is loaded.
constexpr float magnificationAllowed = 1.35f;

/// Of the page's renditions, the index of the one with the fewest pixels that has as many to a design pixel as the
/// window, and serves a drawing of `drawn` window pixels to one. The page's own file comes last.
int RenditionFor(const Page& page, float windowScale, float drawn) {
    constexpr float rounding = 0.99f;  // a rendition's sides are whole pixels
    const auto serves = [&](const Rendition& rendition) {
        return rendition.scale >= windowScale * rounding && rendition.scale * magnificationAllowed >= drawn;
    };
    return static_cast<int>(std::ranges::find_if(page.smaller, serves) - page.smaller.begin());
}

}  // namespace

struct Painter::Gpu {
    SDL_Renderer* renderer = RunState<Window>().renderer();
    TextureCache textures{renderer};
    SdlPointer<SDL_Texture> cameraImage;  // only while there is a fringe
    Int2 cameraImageSize{0};
    float windowScale = 1;

    // The batch.
    std::shared_ptr<const Page> page;
    SDL_Texture* texture = nullptr;
    int rendition = 0;
    Vec2 uvScale{1}, uvShift{0};  // from the page's texture coordinates to those of the part that is loaded
    Blend blend = Blend::normal;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int drawCalls = 0;

    /// A rendition that serves the window, and a drawing of that many window pixels to a design pixel.
    int RenditionToDraw(const Page& page, float wanted) const { return RenditionFor(page, windowScale, wanted); }

    /// The page's texture, loaded if need be. Its rendition is chosen again for a window of another size, and a finer
    /// one is loaded for a drawing that would magnify it too much.
    const TextureCache::Texture& Ready(const std::shared_ptr<const Page>& wanted, float scale) {
        return textures.Ready(wanted, RenditionToDraw(*wanted, scale), windowScale);
    }

    /// Makes it the batch's.
    void Use(const std::shared_ptr<const Page>& wanted, float scale) {
        const TextureCache::Texture& ready = Ready(wanted, scale);
        const Loaded& loaded = ready.loaded;
        page = wanted;
        texture = ready.handle.get();
        rendition = loaded.rendition;
        uvScale = Vec2{loaded.fileSize} / Vec2{glm::max(loaded.size, 1)};
        uvShift = Vec2{loaded.corner} / Vec2{glm::max(loaded.size, 1)};
    }

    SDL_Texture* CameraImage(Int2 size) {
        if (!cameraImage || size != cameraImageSize) {
            cameraImage.reset(SDL_CreateTexture(renderer, pixelFormat, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
            cameraImageSize = size;
            SDL_SetTextureBlendMode(cameraImage.get(), SDL_BLENDMODE_ADD);
            SDL_SetTextureScaleMode(cameraImage.get(), SDL_ScaleModeLinear);
        }
        return cameraImage.get();
    }
};

Painter::Painter() : gpu_(std::make_unique<Gpu>()) {}

Painter::~Painter() = default;

std::size_t Painter::textureBytes() const {
    return gpu_->textures.bytes();
}

std::array<Corner, 4> Painter::Corners(const Rect& area, const Rect& uv, Color bottom, Color top) {
    return {{{area.min, uv.min, bottom},
             {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, bottom},
             {area.max, uv.max, top},
             {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, top}}};
}

void Painter::Quad(const std::shared_ptr<const Page>& page, const std::array<Corner, 4>& corners, Blend blend,
                   bool isStretched) {
    std::array<Vec2, 4> points;
    std::ranges::transform(corners, points.begin(), [this](const Corner& c) { return toPixels_.Point(c.position); });
    const Rect bounds{glm::min(glm::min(points[0], points[1]), glm::min(points[2], points[3])),
                      glm::max(glm::max(points[0], points[1]), glm::max(points[2], points[3]))};
    if (!bounds.Overlaps(clipInPixels_)) return;

    const float scale = page->smaller.empty() || isStretched ? 0 : DrawnScale(*page, corners, points);
    if (page != gpu_->page || blend != gpu_->blend || gpu_->RenditionToDraw(*page, scale) > gpu_->rendition) {
        Flush();
        gpu_->Use(page, scale);
        gpu_->blend = blend;
    }
    const int first = static_cast<int>(gpu_->vertices.size());
    for (int i = 0; i < 4; ++i) {
        const Corner& corner = corners[i];
        const Vec2 uv = corner.uv * gpu_->uvScale - gpu_->uvShift;
        gpu_->vertices.push_back({{points[i].x, points[i].y}, ToSdl(corner.color * placement_.tint), {uv.x, uv.y}});
    }
    for (const int offset : {0, 1, 2, 0, 2, 3}) gpu_->indices.push_back(first + offset);
}

void Painter::Patch(const std::shared_ptr<const GlyphPage>& page, Int2 corner, const Picture& picture) {
    Upload(gpu_->Ready(page, 0).handle.get(), corner, picture);
}

int Painter::Paint(const std::vector<Placement>& visuals, const Viewport& viewport, Int2 targetSize, Color background,
                   float fringe) {
    gpu_->drawCalls = 0;
    gpu_->windowScale = Viewport(RunState<Window>().size()).scale();
    gpu_->textures.ForgetGonePages();

    // What lies behind a visual that covers the whole screen is not seen, and its pages need not be loaded.
    constexpr float slack = 0.01f;  // a design pixel's share that rounding may leave open, too little to show
    const Rect screen = Screen::Bounds();
    const auto coversScreen = [&screen](const Placement& placed) {
        const std::optional<Rect> cover = placed.visual->Cover(placed);
        return cover && cover->Contains(screen.min + slack) && cover->Contains(screen.max - slack);
    };
    const auto hidden = std::find_if(visuals.rbegin(), visuals.rend(), coversScreen);
    auto seen = hidden == visuals.rend() ? visuals.begin() : std::prev(hidden.base());
    if (fringe > 0 && seen != visuals.end() && seen->plane == Placement::Plane::world) seen = visuals.begin();

    auto plain = seen;
    if (fringe > 0 && seen == visuals.begin()) {
        plain = std::ranges::find(visuals, Placement::Plane::screen, &Placement::plane);
        DrawFringed({visuals.begin(), plain}, viewport, targetSize, background, fringe);
    } else {
        gpu_->cameraImage.reset();
        Clear(viewport, targetSize, background);
    }
    Draw({plain, visuals.end()}, viewport, targetSize);
    gpu_->page.reset();  // so that it goes when nothing else holds it
    SDL_RenderSetClipRect(gpu_->renderer, nullptr);
    return gpu_->drawCalls;
}

void Painter::Clear(const Viewport& viewport, Int2 targetSize, Color background) {
    clipInPixels_ = viewport.toWindow().Bounds(Screen::Bounds()).Intersection(Bounds(targetSize));
    const SDL_Rect screen = ToSdl(clipInPixels_);
    const bool hasBars = screen.w != targetSize.x || screen.h != targetSize.y;
    SetDrawColor(gpu_->renderer, hasBars ? barColor : background);
    SDL_RenderClear(gpu_->renderer);
    SetDrawColor(gpu_->renderer, background);
    if (hasBars) SDL_RenderFillRect(gpu_->renderer, &screen);
    SDL_RenderSetClipRect(gpu_->renderer, &screen);
}

void Painter::Draw(std::span<const Placement> visuals, const Viewport& viewport, Int2 targetSize) {
    for (const Placement& placement : visuals) {
        const Vec2 clipSize = placement.clip.size();
        if (placement.tint.a <= 0 || clipSize.x < 1 || clipSize.y < 1) continue;
        SetClip(viewport.toWindow().Bounds(placement.clip).Intersection(Bounds(targetSize)));
        placement_ = placement;
        toPixels_ = viewport.toWindow() * placement.toScreen;
        placement.visual->Guard([&] { placement.visual->Draw(*this); });
    }
    Flush();
}

// SDL has no shaders, so the picture is drawn aside, and added onto black one channel at a time.
void Painter::DrawFringed(std::span<const Placement> visuals, const Viewport& viewport, Int2 targetSize,
                          Color background, float fringe) {
    SDL_Texture* target = SDL_GetRenderTarget(gpu_->renderer);
    SDL_Texture* image = gpu_->CameraImage(targetSize);
    SDL_SetRenderTarget(gpu_->renderer, image);
    Clear(viewport, targetSize, background);
    Draw(visuals, viewport, targetSize);
    SDL_SetRenderTarget(gpu_->renderer, target);
    Clear(viewport, targetSize, Rgb(0));

    const SDL_Rect screen = ToSdl(clipInPixels_);
    const Vec2 shift{fringe * viewport.scale(), 0};
    const Vec2 size = clipInPixels_.size() + 2.0f * shift;  // wider, so that no channel leaves an edge bare
    for (const int side : {-1, 0, 1}) {
        const SDL_Rect area = ToSdl(Rect::Around(clipInPixels_.centre() + shift * static_cast<float>(side), size));
        SDL_SetTextureColorMod(image, side < 0 ? 255 : 0, side == 0 ? 255 : 0, side > 0 ? 255 : 0);
        SDL_RenderCopy(gpu_->renderer, image, &screen, &area);
        ++gpu_->drawCalls;
    }
}

void Painter::SetClip(const Rect& clip) {
    if (clip == clipInPixels_) return;
    Flush();
    clipInPixels_ = clip;
    const SDL_Rect rect = ToSdl(clip);
    SDL_RenderSetClipRect(gpu_->renderer, &rect);
}

void Painter::Flush() {
    if (gpu_->indices.empty()) return;
    SDL_SetTextureBlendMode(gpu_->texture, gpu_->blend == Blend::additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(gpu_->renderer, gpu_->texture, gpu_->vertices.data(), static_cast<int>(gpu_->vertices.size()),
                       gpu_->indices.data(), static_cast<int>(gpu_->indices.size()));
    gpu_->vertices.clear();
    gpu_->indices.clear();
    ++gpu_->drawCalls;
}

}  // namespace engine
