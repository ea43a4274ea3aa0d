// Two blocks show only when they are touched.
// One unseen block bumps you into the pit, and the other is the way across.
#include "engine/animation/motions.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/visual.h"
#include "games/trap/scenes/new_world/levels.h"

namespace trap {

using engine::Breathe;
using engine::Graphic;
using engine::Object;
using engine::Vec2;

void UnseenBlocks(const Stage& stage) {
    Level level(stage, themes::sunset, R"(
        |   ==                      |
        | S ==        *           F |
        |#######   #######    ^^####|
        |#######   #######    ######| 2
        |#######^^^#######^^^^######|)");
    for (const Vec2 place : {Vec2{-1.6f, -0.3f}, {1.8f, -1.2f}}) {
        Object& block = level.Slab("UnseenBlock", place);
        block.Get<Graphic>()->SetEnabled(false);
        block.Add<ShowSpriteOnPlayer>();
    }
    Breathe(AddPicture(level.root, "spark", {1.8f, -0.95f}).object(), 0.3f, 1);
}

}  // namespace trap
