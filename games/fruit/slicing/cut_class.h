// The four ways in which a fruit can come apart.
#pragma once

namespace fruit {

enum class CutClass { vertical, horizontal, rising, falling };  // the diagonals as they run to the right
inline constexpr int cutClassCount = 4;

/// For a stroke at that many degrees clockwise from straight up. One that lies exactly between two is horizontal.
inline CutClass ClassOfCut(float angle) {
    const float line = angle < 0 ? angle + 180 : angle;  // a stroke and its opposite cut alike
    if (line < 22.5f || line > 157.5f) return CutClass::vertical;
    if (line > 22.5f && line < 67.5f) return CutClass::rising;
    if (line > 112.5f && line < 157.5f) return CutClass::falling;
    return CutClass::horizontal;
}

}  // namespace fruit
