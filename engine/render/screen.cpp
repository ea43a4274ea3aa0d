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
    const float scale = std::min(fit.x, fit.y);
    toWindow_ = Affine::Of(Vec2{windowSize} / 2.0f, 0, {scale, -scale});
}

}  // namespace engine
