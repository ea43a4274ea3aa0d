/*
 * Moves the object in a straight line to its resting place, by the share of the slide's time that
 * has passed. Frames move it only while startTime_ is set.
 */
#include "games/tank/gui/emerge.h"

#include <optional>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"

namespace tank {

using engine::Action;
using engine::Lerp;
using engine::Screen;
using engine::Time;
using engine::Vec2;

void Emerge::Show(Action finish) {
    // Activation comes before the clock is read, since OnEnable clears startTime_.
    object().SetActive(true);
    finishEmerge_ = std::move(finish);
    startTime_ = Time::FrameClock();
    object().SetLocalPosition(StartPosition());
}

void Emerge::SetFinishPosition() {
    object().SetLocalPosition(finish_);
    startTime_.reset();
    finishEmerge_();
}

void Emerge::OnFrame() {
    if (!startTime_) return;
    const float share = static_cast<float>(Time::FrameClock() - *startTime_) * Speed;
    share < 1 ? object().SetLocalPosition(Lerp(StartPosition(), finish_, share)) : SetFinishPosition();
}

Vec2 Emerge::StartPosition() const {
    // In the order of DirectionEmerge: BottomTop with a zero height on a screen 720 high starts
    // 360 below finish_.
    constexpr Vec2 sides[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    const Vec2 half = Screen::Size() / 2.0f;
    const Vec2 reach{size.x != 0 ? size.x : half.x, size.y != 0 ? size.y : half.y};
    return finish_ + sides[static_cast<int>(Direction)] * reach;
}

}  // namespace tank
