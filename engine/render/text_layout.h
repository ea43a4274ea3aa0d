// Breaks a text into lines and gives each letter its place.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

/// Where the object's origin is on each line. The block of lines is centred on it from top to bottom.
enum class Align { left, centre, right };

/// Lengths are design pixels.
struct TextStyle {
    static constexpr Color ink = Rgb(0x231942);

    float size = 28;
    Color fill;
    std::optional<Color> fillBelow;  // makes the fill a gradient from top to bottom
    std::optional<Color> edge = ink;
    Align align = Align::centre;
    /// Lines wrap at its width, and the text shrinks until it fits. A side of 0 sets no limit.
    Vec2 box{0};

    bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
    struct Letter {
        char32_t character;
        std::optional<Color> color;  // from a tag
        Vec2 pen;                    // on the baseline
    };

    std::vector<Letter> letters;
    float size = 0;  // after shrinking
    Vec2 extent{0};
};

/// "<color=#rrggbb>" and "</color>" in the text colour the letters between them.
TextLayout LayOut(std::string_view text, const TextStyle& style);

}  // namespace engine
