// The self-destruct of the classic world's end room: the ceiling comes down, and the sign loses its nerve.
#pragma once

#include "games/trap/common.h"

namespace trap {

class EndSequence : public Component {
public:
    static constexpr const char* errorStr = "Error!!!";
    static constexpr const char* finalText =
        "You were not supposed to be still alive. \nThis is just the start\nNew Levels next week.....";

    Ref<Object> lastLevelTopBricksParent;
    Ref<Object> UsedBricksParent;
    Ref<Text> endText;
    int numDestroyedBlocks = 0;

    /// Does nothing once it has begun.
    void Begin();
    void CancelFinalText() { Cancel("ShowFinalTextLater"); }
    /// Makes the room whole again.
    void Restore();

private:
    Sequence StartFallingBricks();
    Sequence HideEndText();
    Sequence ShowEndTextError() { return Spell(errorStr, 0.1f); }
    Sequence ShowFinalText() { return Spell(finalText, 0.15f); }
    Sequence Spell(std::string text, float secondsPerLetter);
    void ShowFinalTextLater();

    // What the room was like; empty until the sequence begins.
    std::vector<std::pair<Ref<Object>, Vec2>> brickPlaces_;
    std::string greeting_;
};

}  // namespace trap
