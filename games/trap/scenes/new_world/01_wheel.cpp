// A brick circles over a gap, with a saw beyond it.
#include "games/trap/scenes/new_world/levels.h"

namespace trap {

void TheWheel(const Stage& stage) {
    Level level(stage, themes::sunset, R"(
        | S                    *  F |
        |########           ########| 4)");
    level.Sign({-2.6f, -1.05f}, "Mind the gap");
    AddHub(*level.Orbit<RotateAroundBlockW2>({0, -1.1f}, 1, 3).box, 1);
}

}  // namespace trap
