// The multiplier that quick matches build up.
#pragma once

#include <algorithm>

namespace tiles {

struct Combo {
    static constexpr int highest = 5;
    static constexpr float window = 5;  // seconds from one match to the next

    int PointBonus = 1;    // the multiplier
    float _timeBonus = 0;  // what is left of the window

    bool IsOpen() const { return _timeBonus > 0; }

    void Extend() {
        PointBonus = std::min(PointBonus + 1, highest);
        _timeBonus = window;
    }

    void Advance(float seconds) {
        _timeBonus -= seconds;
        if (!IsOpen()) *this = {};
    }
};

}  // namespace tiles
