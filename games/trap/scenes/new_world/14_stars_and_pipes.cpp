// Three pipes pour on whoever passes.
// The water scalds. The pedestal calls a star, which breaks the pipes and then comes for you.
#include <fmt/core.h>

#include "engine/animation/motions.h"
#include "engine/animation/tween.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/body.h"
#include "engine/render/particles.h"
#include "engine/render/sprite.h"
#include "engine/ui/palette.h"
#include "games/trap/scenes/new_world/levels.h"
#include "games/trap/tags.h"

namespace trap {

using engine::Body;
using engine::BodyType;
using engine::Breathe;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::ScaleTo;
using engine::Sprite;
using engine::Vec2;
namespace palette = engine::palette;

namespace {

// Fills in an object handed to it, which lets the record keep it as a recipe and make the star
// later. The route runs along height 1.2 from right to left, through the pipes' break areas, then
// drops to -0.28 and leaves on the left.
void BuildMovingStar(Object& star) {
    AddBall(star, "star", {}, 0.14f).Get<Sprite>()->order = order::prop;
    star.Add<Body>(BodyType::kinematic);
    star.Add<W2L14MovingStar>().route = {{{1.8f, 1.2f}, {-1.2f, 1.2f}, {-1.9f, -0.28f}, {-4.4f, -0.28f}}};
}

}  // namespace

void StarsAndPipes(const Stage& stage) {
    Level level(stage, themes::midnight, R"(
        |###########################| 2
        |                           | 7
        |==                         |
        |==   S                   F |
        |###########################| 4)");
    W2Level14Objects& record = stage.events.w2Level14Objects;
    // Has to exist before the loop, which stores each jet of water in its pipes.
    record.testPipeWater = level.root.AddChild("PipeWater").Add<TestPipeWater>();
    record.movingStarPrefab = BuildMovingStar;
    for (std::size_t i = 0; i < record.pipesNormal.size(); ++i) {
        const float x = -1.2f + 1.5f * static_cast<float>(i);
        // The broken spout is there from the start, at the same spot as the whole one. Only the
        // whole one goes into the record, so taking that away leaves the broken one in view.
        AddPicture(level.root, "spout-broken", {x, 1.65f}, order::hazard);
        record.pipesNormal[i] = AddPicture(level.root, "spout", {x, 1.65f}).object();
        // A slow drip: two drops a second that live 0.9 seconds each, so about two are in the air
        // at once. It belongs to the whole spout and goes with it.
        record.pipesNormal[i]->Add<Particles>(ParticleStyle{.image = "ui/dot",
                                                            .colors = {palette::sky.light},
                                                            .rate = 2,
                                                            .direction = 270,
                                                            .spread = 0,
                                                            .life = {0.9f, 0.9f},
                                                            .size = {9, 11},
                                                            .gravity = 700});
        // Reaches from 1.05 down to the floor at -1.05. The jet drawn over it is wider, 0.28, and
        // still about 0.22 when the swing has narrowed it to 0.8, so the deadly part stays within
        // the picture.
        Object& water = AddArea(level.root, "Water", tags::obstacle, {x, 0}, {0.2f, 2.1f});
        ScaleTo(AddPicture(water, "jet", {}, order::hazard, {0.28f, 2.2f}).object(), {0.8f, 1}, 0.07f).Swinging();
        water.AddChild("Splash", {0, -1.05f})
            .Add<Particles>(
                ParticleStyle{.image = "ui/dot", .rate = 50, .spread = 140, .speed = {120, 260}, .gravity = 700});
        // Starts dry. The jet and the splash are children of the water, so they are switched off
        // along with it.
        water.SetActive(false);
        record.testPipeWater->pipes[i].water = water;
        // Hung on the root and not on the water, so it stays active while the water is off.
        AddArea(level.root, fmt::format("W2L14WaterFromPipe{}", i + 1), "", {x, 0}, {0.8f, 2.1f})
            .Add<W2L14WaterOnOff>();
        // Numbered against the loop, in the order the star meets them: the pipe at 1.8 is 1 and
        // the one at -1.2 is 3. The 3 holds for three pipes only.
        AddArea(level.root, fmt::format("MovingStarBreakPipe{}", 3 - i), "", {x, 1.2f}, Vec2{0.2f});
    }
    record.activateMovingStarTrigger = level.Gate("W2L14ActivateMovingStar", -2.4f);
    record.instantiateMovingStarTrigger = level.Zone("W2L14InstantiateMovingStar", {-3.75f, -0.3f}, {0.6f, 0.3f});
    // The spark is a child of the trigger zone, so it is shown and hidden together with it.
    Breathe(AddPicture(*record.instantiateMovingStarTrigger, "spark", {0, 0.1f}).object(), 0.4f, 0.8f);
}

}  // namespace trap
