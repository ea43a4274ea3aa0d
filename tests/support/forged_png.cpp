/*
 * Encodes an 8 by 8 picture, then overwrites the width and height in its header and gives the
 * header a checksum to match.
 */
#include "tests/support/forged_png.h"

#include <cstdint>

#include "engine/render/picture.h"

namespace {

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = ~0u;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (0xedb88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

}  // namespace

std::string PngClaiming(engine::Int2 size) {
    constexpr std::size_t typeAt = 12, widthAt = 16, heightAt = 20, crcAt = 29;  // of the header chunk
    std::string png = engine::EncodePng(engine::Picture({8, 8}));
    PutBigEndian(png, widthAt, size.x);
    PutBigEndian(png, heightAt, size.y);
    // The checksum covers the chunk's type and data, bytes 12 to 28, so it must be computed after
    // both sizes are written.
    PutBigEndian(png, crcAt, Crc32(std::string_view(png).substr(typeAt, crcAt - typeAt)));
    return png;
}
