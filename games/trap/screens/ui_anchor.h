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
    /// Half the element's size, to keep it whole on the screen; 0 lets it leave.
    Vec2 keepInside{0};

private:
    void OnLateFrame() override {
        if (!isHealthBar) localOffset = objectToFollow->localScale().x < 0 ? screenOffsetLeft : screenOffsetRight;
        Vec2 place = Camera::WorldToScreen(objectToFollow->toWorld().Point(localOffset)) + screenOffset;
        if (keepInside != Vec2{0}) {
            const Rect screen = Screen::Bounds();
            place = glm::clamp(place, screen.min + keepInside, screen.max - keepInside);
        }
        object().SetLocalPosition(place);
    }
};

}  // namespace trap
