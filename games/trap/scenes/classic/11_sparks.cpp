// Four fading bricks over a pit, on ice.
// The bricks fade, but their sparks do not. Each of the four lowers the gate.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/particles.h"
#include "engine/render/visual.h"
#include "engine/ui/palette.h"
#include "games/trap/scenes/classic/levels.h"

namespace trap {

using engine::Graphic;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::Vec2;
namespace palette = engine::palette;

// Makes an icy pit with four bricks, each circled by a spark, and a tall gate that bars the exit.
// Every brick is entered in two lists of stage.events.w1Level11Objects, one for its spark and one
// for its picture, so that the two can be handled apart. The gate is stored as a parent to be
// scaled.
void Sparks(const Stage& stage) {
    Level level(stage, themes::glacier, R"(
        | S                       F |
        |######              #######| 3
        |######^^^^^^^^^^^^^^#######|)");
    W1Level11Objects& record = stage.events.w1Level11Objects;
    level.Sign({-3.05f, -1.05f}, "Touch all four sparks");
    // A jump apart on ice.
    for (const Vec2 place : {Vec2{-1.6f, -0.9f}, {-0.45f, -0.45f}, {0.75f, 0.15f}, {1.1f, -1.2f}}) {
        Object& brick = level.Slab("StarBrick", place, {3, 1});
        // The corners run clockwise from the top left, (-0.45, 0.15), which is also where the
        // spark starts. Keep the order, or the outline is crossed.
        for (const Vec2 corner : {Vec2{-1, 1}, {1, 1}, {1, -1}, {-1, -1}})
            brick.AddChild("Corner", corner * Vec2{0.45f, 0.15f});
        auto& star = brick.Add<MoveStarParticle>();
        star.starParticle = AddPicture(brick, "spark", {-0.45f, 0.15f}).object();
        star.starParticle->Add<Particles>(ParticleStyle{.image = "ui/dot",
                                                        .colors = {palette::sun.mid},
                                                        .rate = 30,
                                                        .speed = {0, 4},
                                                        .life = {0.8f, 0.9f},
                                                        .size = {8, 10}});
        record.allBricksWithStars.emplace_back(star);
        // This is the brick's own picture and not the spark's, so fading it leaves the spark
        // alone. Both lists grow together and keep the same order.
        record.bricksToHalfAlpha.push_back(brick.Get<Graphic>());
    }
    // The ice is 14 tiles high and its centre sits 2.1 above this parent, which puts its foot on
    // the pivot. Scaling the parent therefore lowers the top and leaves the foot in place.
    record.boxToScaleDown = level.root.AddChild("Gate", {3, -1.07f});
    level.Slab(*record.boxToScaleDown, "Ice", {0, 2.1f}, {1, 14});
    record.onIceTrigger = level.Zone("L_11SetOnIce", level.Start().position(), Vec2{0.5f});
    // Stands left of the first brick, whose edge is at -1.6 - 0.45 = -2.05, so it is crossed
    // before the first jump lands.
    level.Gate("L_11AlphaToHalf", -2.2f);
}

}  // namespace trap
