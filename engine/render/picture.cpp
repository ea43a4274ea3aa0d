#include "engine/render/picture.h"

#include <SDL_image.h>

#include "engine/render/sdl.h"

namespace engine {
namespace {

/// Looks at the header only, so that a small hostile file cannot ask for gigabytes.
bool HasSaneSize(std::string_view png) {
    constexpr std::size_t widthAt = 16, heightAt = 20, headerEnd = 24;
    constexpr std::uint32_t sideLimit = 4096;
    const auto bigEndian = [png](std::size_t at) {
        std::uint32_t value = 0;
        for (const char byte : png.substr(at, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
        return value;
    };
    return png.size() >= headerEnd && png.substr(widthAt - 4, 4) == "IHDR" && bigEndian(widthAt) <= sideLimit &&
           bigEndian(heightAt) <= sideLimit;
}

}  // namespace

SdlPointer<SDL_Surface> AsSurface(const Picture& picture) {
    return SdlPointer<SDL_Surface>(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(picture.pixels.data()),
                                                                      picture.size.x, picture.size.y, 32,
                                                                      picture.size.x * 4, pixelFormat));
}

Picture ToPicture(SDL_Surface& surface) {
    Picture picture({surface.w, surface.h});
    SDL_SetSurfaceBlendMode(&surface, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(&surface, nullptr, AsSurface(picture).get(), nullptr);
    return picture;
}

Picture Picture::Cropped(Int2 corner, Int2 croppedSize) const {
    Picture part(croppedSize);
    const Int2 from = glm::max(corner, 0);
    const Int2 to = glm::min(corner + croppedSize, size);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) part.At(x - corner.x, y - corner.y) = At(x, y);
    }
    return part;
}

std::optional<Picture> DecodePng(std::string_view bytes) {
    if (!HasSaneSize(bytes)) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const SdlPointer<SDL_Surface> surface(IMG_LoadPNG_RW(stream));
    SDL_RWclose(stream);
    return surface ? std::optional(ToPicture(*surface)) : std::nullopt;
}

std::string EncodePng(const Picture& picture) {
    SdlPointer<SDL_Surface> surface = AsSurface(picture);
    if (std::ranges::all_of(picture.pixels, [](const Pixel& pixel) { return pixel.a == 255; })) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    }

    std::string bytes;
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    IMG_SavePNG_RW(surface.get(), &stream, 0);
    return bytes;
}

}  // namespace engine
