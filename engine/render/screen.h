// The screen, and where it lies in a window.
//
// A screen point is in design pixels from the centre, y up: the screen is 1280 x 720 of them, whatever the window.
#pragma once

#include "engine/core/math.h"

namespace engine {

enum class Orientation { landscapeLeft, portrait };

class Screen {
public:
    static constexpr Vec2 landscapeSize{1280, 720};

    static void SetOrientation(Orientation orientation);
    static bool IsPortrait();
    static Vec2 Size();
    static Rect Bounds() { return Rect::Around({}, Size()); }
};

/// The screen scaled to fit a window, with bars round it. Window pixels count from the top left.
class Viewport {
public:
    explicit Viewport(Int2 windowSize);
    /// From screen points to the pixels of a picture of that part of the screen, drawn at that many pixels to a point.
    /// Its corner lies on the window's grid of pixels, scaled likewise, so that at the window's scale it is drawn just
    /// as that part of the window is.
    static Viewport Of(const Rect& screenArea, Int2 windowSize, float scale);
    /// To the part of this one's picture from that corner on, in its pixels.
    Viewport From(Int2 corner) const { return Viewport(Affine::Of(-Vec2{corner}, 0, Vec2{1}) * toWindow_); }

    /// Window pixels to a design pixel.
    float scale() const { return toWindow_.xAxis.x; }
    const Affine& toWindow() const { return toWindow_; }
    Vec2 ToScreen(Vec2 windowPoint) const { return toWindow_.Inverse().Point(windowPoint); }

private:
    explicit Viewport(const Affine& toWindow) : toWindow_(toWindow) {}

    Affine toWindow_;
};

}  // namespace engine
