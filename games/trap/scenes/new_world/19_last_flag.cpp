// The new world's end.
// The flag is the last trap.
#include "games/trap/scenes/new_world/levels.h"
#include "games/trap/tags.h"

namespace trap {

void TheLastFlag(const Stage& stage) {
    Level level(stage, themes::festival, R"(
        |                  ===      |
        |  S             =======    |
        |###########################| 4)");
    level.Sign({-1.8f, -1.05f}, "No more traps");
    level.Sign({-0.2f, -1.05f}, "We promise");
    AddFlag(level.root, {1.8f, -0.45f}, tags::obstacle);
}

}  // namespace trap
