// A tile. Its own sprite is the picture, and its animator has the integer "state".
#pragma once

#include "games/tiles/common.h"

namespace tiles {

class Block : public Visual {
public:
    enum State { normal, removed, hinted };

    static constexpr const char* tag = "Player";

    Ref<Sprite> background;
    Image plainBackground;
    Image chosenBackground;

    void SetBGBlock(bool chosen);
    void SetState(State state) { object().Get<Animator>()->SetInteger("state", state); }
    bool IsVanishing() const { return object().active() && object().Get<Animator>()->GetInteger("state") == removed; }

    // The animator's events.
    void SetNormal() { SetState(normal); }
    void Destroy() { object().SetActive(false); }

    // These two change only how the tile is drawn. To a touch it is in its cell all along.
    void SlideIn(Vec2 fromOffset);
    void GrowIn(float delay);

    void Affect(Placement& placement) const override;

private:
    void OnDisable() override { Settle(); }
    void Settle();

    Vec2 drawnOffset_{0};
    float drawnScale_ = 1;
};

}  // namespace tiles
