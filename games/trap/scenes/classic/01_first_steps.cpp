// Signs teach the controls, over one spike and one pit.
#include "games/trap/scenes/classic/levels.h"

namespace trap {

void FirstSteps(const Stage& stage) {
    Level level(stage, themes::meadow, R"(
        |                        F  |
        |                     ######|
        | S       ##  ^       ######|
        |##################   ######| 3
        |##################^^^######|)");
    level.Sign({-2.85f, -1.05f}, "Left and Right run");
    level.Sign({-1.05f, -0.75f}, "Up jumps, down ducks");
    level.Sign({0.8f, -1.05f}, "Hold it to jump higher");
}

}  // namespace trap
