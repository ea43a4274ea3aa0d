// Keeps something on a canvas over an object of the world.
#pragma once

#include "games/trap/common.h"

namespace trap {

class UIAnchor : public Component {
public:
    Ref<Object> objectToFollow;
    Vec2 screenOffset{0};  // design pixels
    // In the followed object's own units. Unless `isHealthBar`, the way it faces chooses one of the last two.
    Vec2 localOffset{0};
    Vec2 screenOffsetLeft{0};
    Vec2 screenOffsetRight{0};
    bool isHealthBar = false;

private:
    void OnLateFrame() override {
        if (!isHealthBar) localOffset = objectToFollow->localScale().x < 0 ? screenOffsetLeft : screenOffsetRight;
        object().SetLocalPosition(Camera::WorldToScreen(objectToFollow->toWorld().Point(localOffset)) + screenOffset);
    }
};

}  // namespace trap
