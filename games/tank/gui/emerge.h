// Slides a panel in from beyond its own edge, in real time.
#pragma once

#include "games/tank/common.h"

namespace tank {

class Emerge : public Component {
public:
    enum class DirectionEmerge { BottomTop, LeftRight, RightLeft, TopBottom };

    float Speed = 1;  // slides a second
    DirectionEmerge Direction = DirectionEmerge::BottomTop;
    Vec2 size{0};  // of the panel; a side of 0 counts as half the screen's

    /// Activates the panel too.
    void Show(Action finish = {});
    void SetFinishPosition();

private:
    void OnCreate() override { finish_ = object().localPosition(); }
    void OnEnable() override { startTime_.reset(); }
    void OnFrame() override;
    Vec2 StartPosition() const;

    Action finishEmerge_;
    Vec2 finish_{0};
    std::optional<double> startTime_;  // while it slides
};

}  // namespace tank
