// Touches and keys, as they stand in this frame. The mouse is finger 0. Positions are screen points.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Touch {
    int finger = 0;
    Vec2 position{0};
    Vec2 delta{0};       // since the last frame
    bool began = false;  // in this frame
    bool ended = false;  // in this frame, which is never the one in which it began
};

// What a window, or a test, feeds in.
struct TouchDown {
    int finger;
    Vec2 position;
};
struct TouchMove {
    int finger;  // one that is not down hovers
    Vec2 position;
};
struct TouchUp {
    int finger;
};
struct KeyDown {
    std::string key;
};
struct KeyUp {
    std::string key;
};
struct Typing {
    std::string text;
};
struct WheelTurn {
    int notches;  // toward the end of a list
};
using InputEvent = std::variant<TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, Typing, WheelTurn>;

class Input {
public:
    static constexpr const char* backKey = "Escape";
    static constexpr const char* secondaryButton = "Right Mouse";  // read like a key

    /// In the order in which they began.
    static const std::vector<Touch>& Touches();
    /// While it is off, a touch that begins beside another is ignored.
    static void SetMultiTouch(bool on);
    static bool MultiTouch();

    // The pointer is the oldest touch, or the hovering mouse.
    static Vec2 Pointer();
    static bool Pressed();
    static bool Held();
    static bool Released();

    // A name is one of SDL's key names ("Left", "Space", "A"), or a button's.
    static bool Pressed(std::string_view name);
    static bool Held(std::string_view name);
    static bool BackPressed() { return Pressed(backKey); }
    /// Any key, or any touch.
    static bool AnyPressed();
    static bool AnyHeld();
    /// Makes a named button, which any of the keys works.
    static void BindButton(std::string name, std::vector<std::string> keys);

    /// What was typed in this frame, with "\b" for each backspace.
    static const std::string& Typed();
    static int Wheel();

    // For the front end.

    /// For the next frame; or for a later one, if one frame could not show both this and what came before it.
    static void Feed(InputEvent event);
    static void BeginFrame();
    /// The proper name of a key that is spelt in any case, if there is such a key.
    static std::optional<std::string> KeyName(const std::string& spelling);
};

}  // namespace engine
