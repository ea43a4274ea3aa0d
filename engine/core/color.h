// Colours with straight alpha, each channel from 0 to 1.
#pragma once

#include <cstdint>

namespace engine {

// The operators treat alpha like the other channels and do not clamp: the sum of two opaque
// colours has alpha 2, and halving an opaque colour also makes it half transparent.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(const Color& other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(const Color& other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

/// The opaque colour 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex) {
    // 0xFF8000 gives 255/255 = 1, 128/255 = about 0.5, and 0. Bits above the lowest 24 are
    // ignored.
    const auto channel = [hex](int shift) { return static_cast<float>((hex >> shift) & 0xff) / 255; };
    return {channel(16), channel(8), channel(0)};
}

}  // namespace engine
