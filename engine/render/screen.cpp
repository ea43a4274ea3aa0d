/*
 * Keeps the orientation as shared run state, derives the screen's size from it, and builds the
 * transforms from screen points to window or picture pixels.
 */
#include "engine/render/screen.h"

#include "engine/core/run_state.h"

namespace engine {

void Screen::SetOrientation(Orientation orientation) {
    RunState<Orientation>() = orientation;
}

bool Screen::IsPortrait() {
    return RunState<Orientation>() == Orientation::portrait;
}

Vec2 Screen::Size() {
    return IsPortrait() ? Vec2{landscapeSize.y, landscapeSize.x} : landscapeSize;
}

Viewport::Viewport(Int2 windowSize) {
    const Vec2 fit = Vec2{windowSize} / Screen::Size();
    // The smaller ratio lets both sides fit: a 1920 x 1200 window gives 1.5 and 1.67, so 1.5 is
    // used, with bars above and below.
    const float scale = std::min(fit.x, fit.y);
    toWindow_ = Affine::Of(Vec2{windowSize} / 2.0f, 0, {scale, -scale});
}

Viewport Viewport::Of(const Rect& screenArea, Int2 windowSize, float scale) {
    const Viewport window(windowSize);
    const Affine scaled = Affine::Of({}, 0, Vec2{scale / window.scale()}) * window.toWindow_;
    const Vec2 corner = glm::round(scaled.Bounds(screenArea).min);
    return Viewport(Affine::Of(-corner, 0, Vec2{1}) * scaled);
}

}  // namespace engine
