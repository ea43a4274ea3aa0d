// PNG files that lie about their size, as a hostile server may send them.
#pragma once

#include <string>

#include "engine/core/math.h"

/// A PNG of some hundred bytes whose header, checksum and all, claims `size`: its pixels are those of a far smaller
/// picture, so only a decoder that trusts the header spends memory and time on it.
std::string PngClaiming(engine::Int2 size);
