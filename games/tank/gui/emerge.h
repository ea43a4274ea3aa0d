// Slides a panel in from beyond its own edge, in real time.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace tank {

class Emerge : public engine::Component {
public:
    enum class DirectionEmerge { BottomTop, LeftRight, RightLeft, TopBottom };

    float Speed = 1;  // slides a second
    DirectionEmerge Direction = DirectionEmerge::BottomTop;
    engine::Vec2 size{0};  // of the panel; a side of 0 counts as half the screen's

    /// Activates the panel too.
    void Show(engine::Action finish = {});
    void SetFinishPosition();

private:
    void OnCreate() override { finish_ = object().localPosition(); }
    void OnEnable() override { startTime_.reset(); }
    void OnFrame() override;
    engine::Vec2 StartPosition() const;

    engine::Action finishEmerge_;
    engine::Vec2 finish_{0};
    std::optional<double> startTime_;  // while it slides
};

}  // namespace tank
