// A short text in the world that stands, rises or blinks, and then hides itself. The games' floating texts build on it.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/render/text.h"

namespace services {

class FloatingText : public engine::Component {
public:
    /// The main colour, and the second.
    enum Colors { COLOR_RED_YE, COLORGREEN_YE, COLORGREY_YE, COLORBLUE_CYAN, COLORWHITE_BLACK, COLORRED };
    enum Motion { MOVE_STAND, MOVE_UP, MOVE_BLIND };

    /// A rising text climbs from 0.2 s to 0.5 s after it shows, at 1.5 units a second.
    static constexpr float riseStart = 0.2f, riseEnd = 0.5f, riseSpeed = 1.5f;
    static constexpr float climb = riseSpeed * (riseEnd - riseStart);  // units

    /// Before its object is activated. With a negative time it stays until something deactivates it.
    void SetUp(float x, float y, float z, std::string text, int color, Motion typemove, float time);

    /// A value that is none of Colors changes nothing.
    static void Paint(engine::Text& text, int color);

protected:
    void OnEnable() override;
    engine::Text& textMesh() const { return *object().Get<engine::Text>(); }

private:
    void OnFrame() override;

    struct {
        Motion Typemove = MOVE_STAND;
        float Time = 1;  // seconds
    } showing_;
    bool ActiveMove = false;  // it may rise now
    float timeblind = 0;      // seconds into a blink
};

}  // namespace services
