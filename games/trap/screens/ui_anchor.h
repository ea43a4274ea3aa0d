// Keeps something on a canvas over an object of the world.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace trap {

class UIAnchor : public engine::Component {
public:
    engine::Ref<engine::Object> objectToFollow;
    engine::Vec2 screenOffset{0};  // design pixels
    // In the followed object's own units. Unless `isHealthBar`, the way it faces chooses one of the last two.
    engine::Vec2 localOffset{0};
    engine::Vec2 screenOffsetLeft{0};
    engine::Vec2 screenOffsetRight{0};
    bool isHealthBar = false;
    /// Half the element's size, to keep it whole on the screen; 0 lets it leave.
    engine::Vec2 keepInside{0};

private:
    void OnLateFrame() override {
        if (!isHealthBar) localOffset = objectToFollow->localScale().x < 0 ? screenOffsetLeft : screenOffsetRight;
        engine::Vec2 place = engine::Camera::WorldToScreen(objectToFollow->toWorld().Point(localOffset)) + screenOffset;
        if (keepInside != engine::Vec2{0}) {
            const engine::Rect screen = engine::Screen::Bounds();
            place = glm::clamp(place, screen.min + keepInside, screen.max - keepInside);
        }
        object().SetLocalPosition(place);
    }
};

}  // namespace trap
