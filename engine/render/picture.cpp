#include "engine/render/picture.h"

#include <png.h>

#include <csetjmp>
#include <utility>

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

/// libpng reports a failure by a long jump, which must land in a function that has not returned and pass over nothing
/// that has a destructor: every call into it goes through Call.
struct PngWriter::Png {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::string file;
    std::vector<png_byte> row;
    int channels = 4;
    int rowsWritten = 0;
    bool isWhole = false;
    bool failed = !info;

    ~Png() { png_destroy_write_struct(&png, &info); }

    void Call(const auto& work) {
        if (failed) return;
        if (setjmp(png_jmpbuf(png))) {
            failed = true;
            return;
        }
        work();
    }

    static void Append(png_structp png, png_bytep bytes, png_size_t size) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(bytes), size);
    }
};

PngWriter::PngWriter(const Picture& picture) : picture_(picture), png_(std::make_unique<Png>()) {
    Png& png = *png_;
    png.channels = picture.IsOpaque() ? 3 : 4;
    png.row.resize(static_cast<std::size_t>(picture.size.x) * png.channels);
    png.Call([&png, &picture] {
        png_set_write_fn(png.png, &png.file, Png::Append, nullptr);
        png_set_IHDR(png.png, png.info, picture.size.x, picture.size.y, 8,
                     png.channels == 3 ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        // On pictures of flat art such as ours, a filter takes twice the time for a file that is no smaller.
        png_set_filter(png.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
        png_write_info(png.png, png.info);
    });
}

PngWriter::~PngWriter() = default;

bool PngWriter::Step(int rows) {
    Png& png = *png_;
    for (const int end = std::min(png.rowsWritten + std::max(rows, 1), picture_.size.y);
         png.rowsWritten < end && !png.failed; ++png.rowsWritten) {
        png_byte* byte = png.row.data();
        for (int x = 0; x < picture_.size.x; ++x, byte += png.channels) {
            const Pixel& pixel = picture_.At(x, png.rowsWritten);
            byte[0] = pixel.r, byte[1] = pixel.g, byte[2] = pixel.b;
            if (png.channels == 4) byte[3] = pixel.a;
        }
        png.Call([&png] { png_write_row(png.png, png.row.data()); });
    }
    if (png.rowsWritten < picture_.size.y && !png.failed) return false;
    if (!std::exchange(png.isWhole, true)) png.Call([&png] { png_write_end(png.png, nullptr); });
    return true;
}

std::string PngWriter::Take() {
    return png_->failed ? std::string() : std::move(png_->file);
}

std::string EncodePng(const Picture& picture) {
    PngWriter writer(picture);
    while (!writer.Step(picture.size.y)) {
    }
    return writer.Take();
}

}  // namespace engine
