#include "engine/render/picture.h"

#include <png.h>

#include <array>
#include <csetjmp>
#include <utility>

#include "engine/render/detail/sdl.h"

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

/// How many rows the picture's passes hold in all. libpng skips a pass that is empty either way.
int RowsToRead(Int2 size, bool interlaced) {
    if (!interlaced) return size.y;
    int rows = 0;
    for (int pass = 0; pass < 7; ++pass) {
        if (PNG_PASS_COLS(size.x, pass) > 0) rows += static_cast<int>(PNG_PASS_ROWS(size.y, pass));
    }
    return rows;
}

/// The shrunk picture's column or row that one of the PNG's falls in.
int Shrunk(int place, int side, int shrunkSide) {
    return static_cast<int>(std::int64_t{place} * shrunkSide / side);
}

/// The size of a picture shrunk to fit, in its own shape: its tighter side takes the fit's. A pixel of it covers at
/// most 128 x 128 of the picture's, whose sums an unsigned 32-bit number holds.
Int2 Fitted(Int2 size, Int2 fit) {
    if (size.x <= fit.x && size.y <= fit.y) return size;
    const auto scaled = [](int length, int to, int from) { return static_cast<int>(std::int64_t{length} * to / from); };
    const bool isWidthTighter = std::int64_t{fit.x} * size.y <= std::int64_t{fit.y} * size.x;
    const Int2 fitted =
        isWidthTighter ? Int2{fit.x, scaled(size.y, fit.x, size.x)} : Int2{scaled(size.x, fit.y, size.y), fit.y};
    return glm::max(fitted, glm::max((size + 127) / 128, 1));
}

/// How many of the PNG's columns or rows each of the shrunk picture's covers.
std::vector<int> Shares(int side, int shrunkSide) {
    std::vector<int> shares(shrunkSide);
    for (int place = 0; place < side; ++place) ++shares[Shrunk(place, side, shrunkSide)];
    return shares;
}

/// What libpng's callbacks fill in as it reads.
struct Decoding {
    Int2 fit{0};
    bool interlaced = false;
    int rowsLeft = -1;          // of all passes; none is known before the header
    std::int64_t pixelsToGo{};  // in this step
    Int2 size{0};               // of the PNG
    Picture picture;            // at that size, or shrunk

    // Only while shrinking: of each of the shrunk picture's pixels, the sums of its colours, each weighted by its
    // alpha, and of its alphas. They are kept for a row at a time, or for all rows of an interlaced picture, whose
    // passes each bring some of every row.
    std::vector<std::array<std::uint32_t, 4>> sums;
    std::vector<int> columnShares, rowShares;
    std::vector<int> shrunkColumn;  // of each of the PNG's

    bool IsShrinking() const { return picture.size != size; }

    void Start(Int2 pngSize, bool isInterlaced) {
        size = pngSize;
        interlaced = isInterlaced;
        rowsLeft = RowsToRead(size, interlaced);
        picture = Picture(Fitted(size, fit));
        if (!IsShrinking()) return;
        sums.resize(static_cast<std::size_t>(picture.size.x) * (interlaced ? picture.size.y : 1));
        columnShares = Shares(size.x, picture.size.x);
        rowShares = Shares(size.y, picture.size.y);
        shrunkColumn.resize(size.x);
        for (int x = 0; x < size.x; ++x) shrunkColumn[x] = Shrunk(x, size.x, picture.size.x);
    }

    void Take(int y, int x, const png_bytep channels) {
        if (!IsShrinking()) {
            picture.At(x, y) = {channels[0], channels[1], channels[2], channels[3]};
            return;
        }
        const int row = interlaced ? Shrunk(y, size.y, picture.size.y) : 0;
        std::array<std::uint32_t, 4>& sum = sums[static_cast<std::size_t>(row) * picture.size.x + shrunkColumn[x]];
        const std::uint32_t alpha = channels[3];
        for (int channel = 0; channel < 3; ++channel) sum[channel] += channels[channel] * alpha;
        sum[3] += alpha;
    }

    /// After the PNG's row y: a shrunk row that is whole is put in the picture.
    void EndRow(int y) {
        if (!IsShrinking()) return;
        if (interlaced) {
            if (rowsLeft == 0) {
                for (int row = 0; row < picture.size.y; ++row) PutRow(row, row);
            }
            return;
        }
        const int row = Shrunk(y, size.y, picture.size.y);
        if (y + 1 == size.y || Shrunk(y + 1, size.y, picture.size.y) != row) PutRow(row, 0);
    }

    void PutRow(int row, int sumsRow) {
        std::array<std::uint32_t, 4>* sum = &sums[static_cast<std::size_t>(sumsRow) * picture.size.x];
        for (int x = 0; x < picture.size.x; ++x, ++sum) {
            const std::uint32_t alpha = (*sum)[3], count = columnShares[x] * rowShares[row];
            const auto mean = [](std::uint32_t total, std::uint32_t of) {
                return static_cast<std::uint8_t>((total + of / 2) / of);
            };
            picture.At(x, row) = alpha == 0 ? Pixel{}
                                            : Pixel{mean((*sum)[0], alpha), mean((*sum)[1], alpha),
                                                    mean((*sum)[2], alpha), mean(alpha, count)};
            *sum = {};
        }
    }
};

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
    DecodingOf(png).Start({png_get_image_width(png, info), png_get_image_height(png, info)},
                          png_get_interlace_type(png, info) != PNG_INTERLACE_NONE);
}

/// Takes a row of a pass, and has libpng stop once the last one is in: what the stream holds past it is never inflated.
void OnRow(png_structp png, png_bytep row, png_uint_32 rowInPass, int pass) {
    Decoding& decoding = DecodingOf(png);
    if (!row || decoding.rowsLeft <= 0) return;
    const bool interlaced = decoding.interlaced;
    const Int2 size = decoding.size;
    const int y = static_cast<int>(interlaced ? PNG_ROW_FROM_PASS_ROW(rowInPass, pass) : rowInPass);
    const int columns = static_cast<int>(interlaced ? PNG_PASS_COLS(size.x, pass) : size.x);
    for (int column = 0; column < columns; ++column) {
        const int x = static_cast<int>(interlaced ? PNG_COL_FROM_PASS_COL(column, pass) : column);
        decoding.Take(y, x, row + 4 * column);
    }
    decoding.pixelsToGo -= columns;
    --decoding.rowsLeft;
    decoding.EndRow(y);
    if (decoding.rowsLeft == 0) png_process_data_pause(png, /*save=*/0);
}

void JumpBack(png_structp png, png_const_charp /*message*/) {
    png_longjmp(png, 1);
}

void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

/// False if libpng finds the bytes damaged. On an error libpng jumps back here, so this holds nothing to destroy.
bool Feed(png_structp png, png_infop info, std::string_view bytes) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_process_data(png, info, reinterpret_cast<png_bytep>(const_cast<char*>(bytes.data())), bytes.size());
    return true;
}

}  // namespace

struct PngReader::Png {
    std::string_view bytes;
    std::size_t bytesFed = 0;
    png_structp png = nullptr;
    png_infop info = nullptr;
    Decoding decoding;
    bool failed = false;

    ~Png() { png_destroy_read_struct(&png, &info, nullptr); }
};

PngReader::PngReader(std::string_view bytes, Int2 largest, Int2 fit) : png_(std::make_unique<Png>()) {
    Png& png = *png_;
    png.bytes = bytes;
    png.decoding.fit = glm::max(fit, 1);
    const std::optional<Int2> size = PngSize(bytes);
    png.failed = !size || glm::any(glm::greaterThan(*size, glm::min(largest, textureSideLimit)));
    if (png.failed) return;
    png.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, Ignore);
    png.info = png.png ? png_create_info_struct(png.png) : nullptr;
    png.failed = !png.info;
    if (png.failed) return;
    // Text, colour profiles and the like are skipped unread: they may inflate to far more than the pixels.
    png_set_keep_unknown_chunks(png.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_progressive_read_fn(png.png, &png.decoding, OnHeader, OnRow, nullptr);
}

PngReader::~PngReader() = default;

bool PngReader::Step(std::int64_t pixels) {
    Png& png = *png_;
    Decoding& decoding = png.decoding;
    // A byte of the stream inflates to at most some 1000 of the rows', 258 pixels: it is fed in pieces that the step's
    // last one overruns it by about as much again at worst.
    const auto piece = static_cast<std::size_t>(std::max<std::int64_t>(pixels / 258, 256));
    decoding.pixelsToGo = std::max<std::int64_t>(pixels, 1);
    while (!png.failed && decoding.rowsLeft != 0 && decoding.pixelsToGo > 0 && png.bytesFed < png.bytes.size()) {
        const std::string_view bytes = png.bytes.substr(png.bytesFed, piece);
        png.bytesFed += bytes.size();
        png.failed = !Feed(png.png, png.info, bytes);
    }
    if (decoding.rowsLeft != 0 && png.bytesFed == png.bytes.size()) png.failed = true;
    return png.failed || decoding.rowsLeft == 0;
}

std::optional<Picture> PngReader::Take() {
    if (png_->failed || png_->decoding.rowsLeft != 0) return std::nullopt;
    return std::move(png_->decoding.picture);
}

std::optional<Picture> DecodePng(std::string_view bytes, Int2 largest) {
    PngReader reader(bytes, largest);
    reader.Step(INT64_MAX);
    return reader.Take();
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

PngWriter::PngWriter(Picture picture) : picture_(std::move(picture)), png_(std::make_unique<Png>()) {
    Png& png = *png_;
    png.channels = picture_.IsOpaque() ? 3 : 4;
    png.row.resize(static_cast<std::size_t>(picture_.size.x) * png.channels);
    png.Call([&png, &picture = picture_] {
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
PngWriter::PngWriter(PngWriter&&) noexcept = default;
PngWriter& PngWriter::operator=(PngWriter&&) noexcept = default;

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

std::string EncodePng(Picture picture) {
    const int rows = picture.size.y;
    PngWriter writer(std::move(picture));
    while (!writer.Step(rows)) {
    }
    return writer.Take();
}

}  // namespace engine
