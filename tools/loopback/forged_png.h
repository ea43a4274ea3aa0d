// PNG files that the encoder would never write: ones that lie about their size, and small ones that inflate to far
// more than their pictures, as a hostile server may send them; and the other kinds of PNG that a decoder must read.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/picture.h"

/// A PNG of some hundred bytes whose header, checksum and all, claims `size`: its pixels are those of a far smaller
/// picture, so only a decoder that trusts the header spends memory and time on it.
std::string PngClaiming(engine::Int2 size);

/// A PNG file, put together chunk by chunk.
struct PngParts {
    engine::Int2 size;
    int bitDepth = 8;
    int colorType = 6;  // PNG's own numbers: 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
    bool interlaced = false;
    std::string chunks;             // whole chunks, made by PngChunk, to come before the pixels
    std::string scanlines;          // the rows as they are inflated, each after its filter byte
    std::size_t trailingZeros = 0;  // bytes that the pixel stream inflates to past its rows
};
std::string PngChunk(std::string_view type, std::string_view data);
std::string AssemblePng(const PngParts& parts);

/// The rows of the picture as 8-bit RGBA, unfiltered, in the order of the seven passes if `interlaced`.
std::string Scanlines(const engine::Picture& picture, bool interlaced = false);

/// The picture with that many compressed text chunks before its pixels, each of which inflates to `textBytes`.
std::string PngWithTexts(const engine::Picture& picture, int count, std::size_t textBytes);
/// The picture, whose pixel stream goes on past its rows to inflate to `trailingBytes` more.
std::string PngWithTrailingPixels(const engine::Picture& picture, std::size_t trailingBytes);
