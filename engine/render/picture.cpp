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

namespace {

/// What libpng's callbacks fill in as it reads.
struct Decoding {
    bool interlaced = false;
    int rowsLeft = -1;  // of all passes; none is known before the header
    Picture picture;
};

/// How many rows the picture's passes hold in all. libpng skips a pass that is empty either way.
int RowsToRead(Int2 size, bool interlaced) {
    if (!interlaced) return size.y;
    int rows = 0;
    for (int pass = 0; pass < 7; ++pass) {
        if (PNG_PASS_COLS(size.x, pass) > 0) rows += static_cast<int>(PNG_PASS_ROWS(size.y, pass));
    }
    return rows;
}

Decoding& DecodingOf(png_structp png) {
    return *static_cast<Decoding*>(png_get_progressive_ptr(png));
}

/// Asks for every kind of PNG as 8-bit RGBA.
void OnHeader(png_structp png, png_infop info) {
    png_set_expand(png);  // a palette, grey of fewer than 8 bits, and a see-through colour
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(png, info);

    Decoding& decoding = DecodingOf(png);
    const Int2 size{png_get_image_width(png, info), png_get_image_height(png, info)};
    decoding.interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    decoding.rowsLeft = RowsToRead(size, decoding.interlaced);
    decoding.picture = Picture(size);
}

/// Takes a row of a pass, and has libpng stop once the last one is in: what the stream holds past it is never inflated.
void OnRow(png_structp png, png_bytep row, png_uint_32 rowInPass, int pass) {
    Decoding& decoding = DecodingOf(png);
    if (!row || decoding.rowsLeft <= 0) return;
    Picture& picture = decoding.picture;
    const bool interlaced = decoding.interlaced;
    const int y = static_cast<int>(interlaced ? PNG_ROW_FROM_PASS_ROW(rowInPass, pass) : rowInPass);
    const int columns = static_cast<int>(interlaced ? PNG_PASS_COLS(picture.size.x, pass) : picture.size.x);
    for (int column = 0; column < columns; ++column) {
        const int x = static_cast<int>(interlaced ? PNG_COL_FROM_PASS_COL(column, pass) : column);
        const png_bytep channels = row + 4 * column;
        picture.At(x, y) = {channels[0], channels[1], channels[2], channels[3]};
    }
    if (--decoding.rowsLeft == 0) png_process_data_pause(png, /*save=*/0);
}

/// False if libpng finds the bytes damaged. On an error libpng jumps back here, so this holds nothing to destroy.
bool Feed(png_structp png, png_infop info, std::string_view bytes) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data())), bytes.size());
    return true;
}

}  // namespace

std::optional<Picture> DecodePng(std::string_view bytes, Int2 largest) {
    const std::optional<Int2> size = PngSize(bytes);
    if (!size || glm::any(glm::greaterThan(*size, glm::min(largest, textureSideLimit)))) return std::nullopt;

    const auto jumpBack = [](png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); };
    const auto ignore = [](png_structp, png_const_charp) {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignore);
    png_infop info = png_create_info_struct(png);
    Decoding decoding;
    // Text, colour profiles and the like are skipped unread: they may inflate to far more than the pixels.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_progressive_read_fn(png, &decoding, OnHeader, OnRow, nullptr);
    const bool isRead = info && Feed(png, info, bytes) && decoding.rowsLeft == 0;
    png_destroy_read_struct(&png, &info, nullptr);
    return isRead ? std::optional(std::move(decoding.picture)) : std::nullopt;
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
