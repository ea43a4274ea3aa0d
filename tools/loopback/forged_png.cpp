/*
 * Builds PNG files in memory, either by patching the header of an encoded picture or by joining
 * chunks from their parts. Pictures become rows of bytes, the rows are deflated with optional
 * zeros after them, and each chunk gets its length and checksum. The padding is deflated piece by
 * piece, so a file that inflates to a great size costs little to make.
 */
#include "tools/loopback/forged_png.h"

#include <zlib.h>

#include <cstdint>
#include <span>

namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";

// Overwrites four bytes in place, which must exist already. The shifts are 24, 16, 8 and 0, so 258
// becomes 0, 0, 1, 2.
void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

std::string BigEndian(std::uint32_t value) {
    std::string bytes(4, '\0');
    PutBigEndian(bytes, 0, value);
    return bytes;
}

std::uint32_t Crc(std::string_view bytes) {
    return crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

/// A zlib stream of the bytes and then that many zeros, which it takes no memory to hold.
std::string Deflated(std::string_view bytes, std::size_t zeros) {
    // Zeroed fields make zlib use its own allocator.
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    std::string deflated;
    const auto feed = [&](std::string_view input, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
        stream.avail_in = input.size();
        int result = Z_OK;
        // A full output buffer may mean that more is waiting, so it goes round again. Finishing
        // must go on until zlib reports the end of the stream, or the stream would lack its tail.
        do {
            char output[1 << 16];
            stream.next_out = reinterpret_cast<Bytef*>(output);
            stream.avail_out = sizeof output;
            result = deflate(&stream, flush);
            deflated.append(output, sizeof output - stream.avail_out);
        } while (stream.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
    };
    feed(bytes, Z_NO_FLUSH);
    const std::string someZeros(1 << 20, '\0');
    // The same block is fed again and again: 2.5 MiB takes two whole blocks and a half. The
    // minimum keeps the unsigned count from wrapping below zero.
    for (std::size_t left = zeros; left > 0; left -= std::min(left, someZeros.size()))
        feed(std::string_view(someZeros).substr(0, left), Z_NO_FLUSH);
    feed("", Z_FINISH);
    deflateEnd(&stream);
    return deflated;
}

}  // namespace

std::string PngClaiming(engine::Int2 size) {
    // Eight bytes of signature and four of length come before the type. The header's data runs
    // from 16 to 28, and its checksum follows.
    constexpr std::size_t typeAt = 12, widthAt = 16, heightAt = 20, crcAt = 29;  // of the header chunk
    std::string png = engine::EncodePng(engine::Picture({8, 8}));
    PutBigEndian(png, widthAt, size.x);
    PutBigEndian(png, heightAt, size.y);
    // Must come after both sizes are written, since the checksum covers them along with the type.
    PutBigEndian(png, crcAt, Crc(std::string_view(png).substr(typeAt, crcAt - typeAt)));
    return png;
}

// The length counts the data alone, while the checksum covers type and data. The type must be four
// characters.
std::string PngChunk(std::string_view type, std::string_view data) {
    const std::string typed = std::string(type) + std::string(data);
    return BigEndian(data.size()) + typed + BigEndian(Crc(typed));
}

std::string AssemblePng(const PngParts& parts) {
    // Thirteen bytes in all. The two zeros are the compression and filter methods, for which PNG
    // defines no other value.
    const std::string header = BigEndian(parts.size.x) + BigEndian(parts.size.y) + static_cast<char>(parts.bitDepth) +
                               static_cast<char>(parts.colorType) + std::string(2, '\0') +
                               static_cast<char>(parts.interlaced);
    return std::string(signature) + PngChunk("IHDR", header) + parts.chunks +
           PngChunk("IDAT", Deflated(parts.scanlines, parts.trailingZeros)) + PngChunk("IEND", "");
}

std::string Scanlines(const engine::Picture& picture, bool interlaced) {
    struct Pass {
        int row, column, rowStep, columnStep;
    };
    constexpr Pass whole[] = {{0, 0, 1, 1}};
    // The passes of PNG's Adam7 interlacing. A picture of 2 by 2 has pixels in the first, sixth
    // and seventh only: 5 + 5 + 9 = 19 bytes with the filter bytes, against 18 when not
    // interlaced.
    constexpr Pass adam7[] = {{0, 0, 8, 8}, {0, 4, 8, 8}, {4, 0, 8, 4}, {0, 2, 4, 4},
                              {2, 0, 4, 2}, {0, 1, 2, 2}, {1, 0, 2, 1}};
    std::string lines;
    for (const Pass& pass : interlaced ? std::span<const Pass>(adam7) : std::span<const Pass>(whole)) {
        if (pass.column >= picture.size.x) continue;  // the pass is empty, and has no filter bytes either
        for (int y = pass.row; y < picture.size.y; y += pass.rowStep) {
            // Filter type 0: the row's bytes stand as they are.
            lines += '\0';
            for (int x = pass.column; x < picture.size.x; x += pass.columnStep) {
                const engine::Pixel& pixel = picture.At(x, y);
                lines += {static_cast<char>(pixel.r), static_cast<char>(pixel.g), static_cast<char>(pixel.b),
                          static_cast<char>(pixel.a)};
            }
        }
    }
    return lines;
}

std::string PngWithTexts(const engine::Picture& picture, int count, std::size_t textBytes) {
    // The count of 9 is needed because the literal holds null bytes: seven letters, the null that
    // ends the keyword, and the compression method 0.
    const std::string text = PngChunk("zTXt", std::string("Comment\0\0", 9) + Deflated("", textBytes));
    std::string texts;
    for (int i = 0; i < count; ++i) texts += text;
    return AssemblePng({.size = picture.size, .chunks = texts, .scanlines = Scanlines(picture)});
}

std::string PngWithTrailingPixels(const engine::Picture& picture, std::size_t trailingBytes) {
    return AssemblePng({.size = picture.size, .scanlines = Scanlines(picture), .trailingZeros = trailingBytes});
}
