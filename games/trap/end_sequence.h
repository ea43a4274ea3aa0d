// The self-destruct of the classic world's end room: the ceiling comes down, and the sign loses its nerve.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace engine {
class Text;  // the files that use it include engine/render/text.h
}  // namespace engine

namespace trap {

class EndSequence : public engine::Component {
public:
    static constexpr const char* errorStr = "Error!!!";
    static constexpr const char* finalText =
        "You were not supposed to be still alive. \nThis is just the start\nNew Levels next week.....";

    engine::Ref<engine::Object> lastLevelTopBricksParent;
    engine::Ref<engine::Object> UsedBricksParent;
    engine::Ref<engine::Text> endText;
    int numDestroyedBlocks = 0;

    /// Does nothing once it has begun.
    void Begin();
    void CancelFinalText() { Cancel("ShowFinalTextLater"); }
    /// Makes the room whole again.
    void Restore();

private:
    engine::Sequence StartFallingBricks();
    engine::Sequence HideEndText();
    engine::Sequence ShowEndTextError() { return Spell(errorStr, 0.1f); }
    engine::Sequence ShowFinalText() { return Spell(finalText, 0.15f); }
    engine::Sequence Spell(std::string text, float secondsPerLetter);
    void ShowFinalTextLater();

    // What the room was like; empty until the sequence begins.
    std::vector<std::pair<engine::Ref<engine::Object>, engine::Vec2>> brickPlaces_;
    std::string greeting_;
};

}  // namespace trap
