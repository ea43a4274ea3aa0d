// Pixels in memory, and PNG files.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel Of(const Color& color) {
        const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    bool operator==(const Pixel&) const = default;
};

struct Picture {
    Int2 size{0};
    std::vector<Pixel> pixels;  // row by row, from the top

    Picture() = default;
    explicit Picture(Int2 dimensions, Pixel fill = {}) : size(dimensions), pixels(size.x * size.y, fill) {}

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

    /// The part from that top left corner; what lies outside this picture is transparent.
    Picture Cropped(Int2 corner, Int2 croppedSize) const;
    /// Nothing behind it would show through.
    bool IsOpaque() const;
};

/// The largest side that a texture may have.
inline constexpr int textureSideLimit = 4096;

/// The size that a PNG's header claims, read from the header alone; nothing if the bytes do not begin as a PNG.
std::optional<Int2> PngSize(std::string_view bytes);

/// Nothing if the bytes are not a PNG, or if its header claims more than `largest` on either side: a caller that
/// knows what its use can need gives that, and a larger picture is refused before any memory is taken for it.
std::optional<Picture> DecodePng(std::string_view bytes, Int2 largest = Int2{textureSideLimit});

/// Decodes a PNG as DecodePng does, a few rows at a time, so that a large one need not hold up a frame. A picture
/// larger than `fit` is shrunk to fit as its rows come in, each pixel the mean of those it covers, and is never held
/// whole. The bytes must stay as they are until it is done.
class PngReader {
public:
    PngReader(std::string_view bytes, Int2 largest = Int2{textureSideLimit}, Int2 fit = Int2{textureSideLimit});
    ~PngReader();
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    /// Decodes about that many more of the file's pixels. True once the picture is whole, or has failed.
    bool Step(std::int64_t pixels);
    /// The picture, once it is whole; nothing if it failed.
    std::optional<Picture> Take();

private:
    struct Png;

    std::unique_ptr<Png> png_;
};

/// Writes a picture as a PNG file a few rows at a time, so that a large one need not hold up a frame: as 8-bit RGB if
/// the picture is opaque, else RGBA. It keeps the picture until it is done with it.
class PngWriter {
public:
    explicit PngWriter(Picture picture);
    ~PngWriter();
    PngWriter(PngWriter&&) noexcept;
    PngWriter& operator=(PngWriter&&) noexcept;

    /// Writes up to that many more rows. True once the file is whole, or has failed.
    bool Step(int rows);
    /// The file, once it is whole; empty if it failed.
    std::string Take();

private:
    struct Png;

    Picture picture_;
    std::unique_ptr<Png> png_;
};

std::string EncodePng(Picture picture);

}  // namespace engine
