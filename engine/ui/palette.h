// The app's colours, and the text styles made of them. assets/sprites/palette.svg has the same tones for the art.
#pragma once

#include "engine/render/text_layout.h"

namespace engine {

struct Tone {
    const char* name;  // as in the names of the kit's sprites
    Color light;
    Color mid;
    Color dark;
};

namespace palette {

inline constexpr Color ink = TextStyle::ink;
inline constexpr Color white = Rgb(0xffffff);

inline constexpr Tone sun{"sun", Rgb(0xffdf5e), Rgb(0xffb020), Rgb(0xc97a00)};
inline constexpr Tone leaf{"leaf", Rgb(0x8fe36a), Rgb(0x3fb950), Rgb(0x22803a)};
inline constexpr Tone sky{"sky", Rgb(0x6fd3ff), Rgb(0x2f9bf0), Rgb(0x1a62b3)};
inline constexpr Tone coral{"coral", Rgb(0xff9a8b), Rgb(0xf2545b), Rgb(0xa82f45)};
inline constexpr Tone plum{"plum", Rgb(0xb79bff), Rgb(0x7b5cf0), Rgb(0x4b35a8)};
inline constexpr Tone cream{"cream", Rgb(0xffffff), Rgb(0xffefcf), Rgb(0xd9b98a)};
inline constexpr Tone slate{"slate", Rgb(0xaab4c8), Rgb(0x76819b), Rgb(0x4a5370)};

}  // namespace palette

/// White with an ink edge: for anywhere.
constexpr TextStyle WhiteText(float size, Vec2 box = {}, Align align = Align::centre) {
    return {.size = size, .align = align, .box = box};
}

/// Plain ink: for cream panels.
constexpr TextStyle InkText(float size, Vec2 box = {}, Align align = Align::centre) {
    return {.size = size, .fill = palette::ink, .edge = std::nullopt, .align = align, .box = box};
}

/// A tone's gradient with an ink edge: for titles and scores.
constexpr TextStyle TonedText(const Tone& tone, float size, Vec2 box = {}, Align align = Align::centre) {
    return {.size = size, .fill = tone.light, .fillBelow = tone.mid, .align = align, .box = box};
}

}  // namespace engine
