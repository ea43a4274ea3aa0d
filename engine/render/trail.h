// The ribbon that a moving object leaves in the world: pointed at its head, and thinning out toward its tail.
#pragma once

#include "engine/render/painter.h"

namespace engine {

struct TrailStyle {
    Color core;
    Color rim;
    float width = 16;  // design pixels, at the widest
};

class Trail : public Graphic {
public:
    TrailStyle style;
    float time = 0.2f;  // real seconds for which it remembers where the object was

    explicit Trail(const TrailStyle& trailStyle = {}) : style(trailStyle) {}

    /// Forgets the way so far, so that a jump leaves no streak.
    void Clear() { marks_.clear(); }

    void Draw(Painter& painter) const override;

private:
    struct Mark {
        Vec2 position;
        float age = 0;
    };

    void OnDisable() override { Clear(); }
    void OnLateFrame() override;

    std::vector<Mark> marks_;  // one a frame, oldest first
};

}  // namespace engine
