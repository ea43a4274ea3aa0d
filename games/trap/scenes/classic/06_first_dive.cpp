// The first level under water, where air is short.
// Bait each spike, rush the air before it runs away, and swim into the wall when the low way shuts.
#include "engine/animation/clip.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "games/trap/scenes/classic/levels.h"
#include "games/trap/scenes/classic/sea.h"

namespace trap {

using engine::Clip;
using engine::Object;
using engine::Vec2;

// Builds an underwater level of six hidden spikes, a floor block that shuts the low way, a hidden
// path and a pocket of air that moves. Each trap is stored with its trigger in
// stage.events.level6NewObjects, for other code to set off. The swim goes from left to right, and
// each spike's gate stands a little before it.
void FirstDive(const Stage& stage) {
    Level level(stage, themes::reef, R"(
        |###########################|
        |###############    ########| 3
        |###############    ###    #|
        |###############    222    #|
        |                   222    #| 2
        |                   ###    #| 2
        | S                        #|
        |                         F#|
        |####################1######| 3)");
    Level6NewObjects& record = stage.events.level6NewObjects;
    constexpr Vec2 places[] = {{-2.4f, -1.35f}, {-1.8f, 0.45f}, {-1.2f, -1.35f},
                               {-0.6f, 0.45f},  {0, -1.35f},    {3.15f, -1.35f}};
    // The index is shared: spikeVerticalFollow and spikeKeywords both need an entry for every
    // place, in the same order.
    for (std::size_t i = 0; i < std::size(places); ++i) {
        const Vec2 place = places[i];
        const Thrust thrust{.reach = 0.95f, .hold = 0.6f};
        // A negative height means a floor spike that points up, otherwise it hangs and points
        // down. The second, at (-1.8, 0.45), points down and has its gate at x = -2.35.
        record.spikeVerticalFollow[i] = {level.HiddenSpike(place, place.y < 0 ? Facing::up : Facing::down, thrust),
                                         level.Gate(std::string("L_6") + record.spikeKeywords[i], place.x - 0.55f)};
    }
    record.blockBelowPathAnim =
        AddClip(level.Piece('1'), Clip("Rise", 0.2f).Position("", {{0, {}}, {0.2f, {0, 0.6f}}}).Event(0.15f, "thud"));
    // Shares x = 1.5 with the gate of the hidden path, but covers the low heights, -1.35 to -0.6,
    // while that one covers -0.15 to 0.6.
    record.blockBelowPathTrigger = level.Gate("L_6BlockBelowPath", 1.5f, -1.35f, -0.6f);
    record.hiddenPathParent = level.Piece('2');
    record.showHiddenPathTrigger = level.Gate("L_6ShowHiddenPath", 1.5f, -0.15f, 0.6f);

    // The home position is relative to the shaft, so moving the shaft moves the air too. The zone
    // below repeats the shaft's x by hand and must follow.
    Object& air =
        AddAir(level.root.AddChild("Shaft", {1.05f, 0.6f}), "L_6PlaceToBreathe1", WaterVerticalFollow::home, 4, 1.4f);
    record.waterVerticalFollow = air.Add<WaterVerticalFollow>();
    record.waterVerticalFollowTrigger = level.Zone("L_6WaterVerticalFollow", {1.05f, 0.4f}, {1.2f, 0.1f});
}

}  // namespace trap
