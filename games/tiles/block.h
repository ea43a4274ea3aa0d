// A tile. Its own sprite is the picture, and its animator has the integer "state".
#pragma once

#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace tiles {

class Block : public engine::Visual {
public:
    enum State { normal, removed, hinted };

    static constexpr const char* tag = "Player";

    engine::Ref<engine::Sprite> background;
    engine::Image plainBackground;
    engine::Image chosenBackground;

    void SetBGBlock(bool chosen);
    void SetState(State state) { object().Get<engine::Animator>()->SetInteger("state", state); }
    bool IsVanishing() const {
        return object().active() && object().Get<engine::Animator>()->GetInteger("state") == removed;
    }

    // The animator's events.
    void SetNormal() { SetState(normal); }
    void Destroy() { object().SetActive(false); }

    // These two change only how the tile is drawn. To a touch it is in its cell all along.
    void SlideIn(engine::Vec2 fromOffset);
    void GrowIn(float delay);

    void Affect(engine::Placement& placement) const override;

private:
    void OnDisable() override { Settle(); }
    void Settle();

    engine::Vec2 drawnOffset_{0};
    float drawnScale_ = 1;
};

}  // namespace tiles
