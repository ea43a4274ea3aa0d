#include "engine/render/picture.h"

#include <png.h>

#include "engine/render/sdl.h"

namespace engine {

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

bool Picture::IsOpaque() const {
    return std::ranges::all_of(pixels, [](const Pixel& pixel) { return pixel.a == 255; });
}

std::optional<Int2> PngSize(std::string_view bytes) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    constexpr std::size_t widthAt = 16, heightAt = 20, headerEnd = 24;
    const auto bigEndian = [bytes](std::size_t at) {
        std::uint32_t value = 0;
        for (const char byte : bytes.substr(at, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
        return value;
    };
    if (bytes.size() < headerEnd || !bytes.starts_with(signature) || bytes.substr(widthAt - 4, 4) != "IHDR")
        return std::nullopt;
    // A side of 2^31 or more, which PNG forbids, reads as the largest that an int holds.
    const auto side = [&](std::size_t at) { return static_cast<int>(std::min<std::uint32_t>(bigEndian(at), INT_MAX)); };
    return Int2{side(widthAt), side(heightAt)};
}

std::optional<Picture> DecodePng(std::string_view bytes, Int2 largest) {
    const std::optional<Int2> size = PngSize(bytes);
    if (!size || glm::any(glm::greaterThan(*size, glm::min(largest, textureSideLimit)))) return std::nullopt;
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    Picture picture({static_cast<int>(image.width), static_cast<int>(image.height)});
    const bool isRead = png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr);
    png_image_free(&image);
    return isRead ? std::optional(std::move(picture)) : std::nullopt;
}

std::string EncodePng(const Picture& picture) {
    const bool isOpaque = picture.IsOpaque();
    std::vector<std::uint8_t> channels;
    for (const Pixel& pixel : picture.pixels) {
        channels.insert(channels.end(), {pixel.r, pixel.g, pixel.b});
        if (!isOpaque) channels.push_back(pixel.a);
    }
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(picture.size.x),
                    .height = static_cast<png_uint_32>(picture.size.y),
                    .format = static_cast<png_uint_32>(isOpaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA)};
    std::string bytes(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
    png_alloc_size_t size = bytes.size();
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, channels.data(), 0, nullptr)) size = 0;
    bytes.resize(size);
    return bytes;
}

}  // namespace engine
