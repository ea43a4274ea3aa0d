// A swinging brick, a crusher and a saw.
// Walk along with the swing, let the crusher come and go, and jump the spike that meets you upstairs.
#include "engine/animation/clip.h"
#include "engine/animation/ease.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "games/trap/scenes/classic/levels.h"
#include "games/trap/tags.h"

namespace trap {

using engine::Clip;
using engine::Collider;
using engine::Layer;
using engine::Object;
using engine::Vec2;
namespace ease = engine::ease;

// Builds a level crossed twice: rightwards over a pit on a circling brick, then leftwards upstairs
// past a crusher and a saw. Pieces are made in the order they are met, and those that must move
// later are stored with their triggers in stage.events.level3Objects. Nothing is set moving here;
// whatever reads that record does it. A pointer in the record has to be assigned before the lines
// that reach through it.
void TheSwing(const Stage& stage) {
    Level level(stage, themes::meadow, R"(
        |#                          |
        |# F                        |
        |#####################      |
        |                           |
        |                       ####|
        | S                     ####|
        |#######          ##########| 4)");
    Level3Objects& record = stage.events.level3Objects;
    Object& brick = level.Slab("RotatingBrick", {-1.25f, -0.95f}, {4, 1});  // wide enough to be walked along
    // Must come before whatIsGround is filled below, which copies the layer the brick has at that
    // moment.
    brick.SetLayer(Layer(layers::swing));
    record.rotatingBrick = brick.Add<Target>();
    // The radius has to equal the distance from brick to hub: -0.4 - (-1.25) = 0.85. AddHub takes
    // the same number, so change all three together.
    record.rotatingBrick->Radius = 0.85f;
    record.rotatingBrick->whatIsGround = {brick.layer()};
    record.rotatingBrick->box = level.root.AddChild("Hub", {-0.4f, -0.95f});
    AddHub(*record.rotatingBrick->box, 0.85f);
    level.Gate("L3StartRotatingBrick", -2.1f);

    constexpr Vec2 above{0, 1.9f}, down{0, -1.25f};
    Object& wall = level.root.AddChild("BigSpikeWall", {3.47f, 1.21f});
    Object& crusher = level.Slab(wall, "Crusher", above, {4, 1});
    // Contact is left to the spikes and to Bulk, which moves as a child of the crusher.
    crusher.Get<Collider>()->SetEnabled(false);
    AddSpikes(crusher, {0, -0.15f}, 4, Facing::down);
    AddArea(crusher, "Bulk", tags::obstacle, {0, 1.5f}, {1.1f, 3.2f});
    for (const float x : {-0.4f, 0.4f}) AddPicture(crusher, "shaft", {x, 1.6f}, order::hazard, {0.15f, 3});
    record.floatingPlatformsAnim = AddStates(wall, "Default");
    // The second clip starts at the zero offset where the first one ends, so the crusher does not
    // jump between them. It drops in 0.25 s, stays down until 1 s, and is back at its first height
    // at 1.8 s.
    record.floatingPlatformsAnim
        ->Add(
            Clip("ComingIntoScene", 0.5f).Position("Crusher", {{0, above}, {0.45f, {}, ease::Out}}).Event(0, "whoosh"))
        .Add(Clip("FallingSpikeFloor", 1.8f)
                 .Position("Crusher", {{0, {}}, {0.25f, down, ease::In}, {1, down}, {1.8f, above, ease::In}})
                 .Event(0.25f, "thud"));
    level.Gate("L3ShowBigSpikeWall", 1.5f);

    Object& slider = level.root.AddChild("SpikeLeft", MoveObjectTowardsPosition::home);
    AddSaw(slider, {-0.15f, -0.06f});
    record.spikeLeft = slider.Add<MoveObjectTowardsPosition>();
    // Upstairs the way leads left, so this gate at x = 0 is crossed before the one at -0.9.
    record.activateSpikeLeftTrigger = level.Gate("L3ActivateSpikeLeft", 0, 0.2f);
    record.moveSpikeFromLeftTrigger = level.Gate("L3MoveSpikeFromLeft", -0.9f, 0.2f);
}

}  // namespace trap
