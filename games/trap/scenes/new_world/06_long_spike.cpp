// A dart below, and a lance above.
// Duck under the dart, and jump over the pale stone upstairs.
#include "engine/animation/clip_player.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "games/trap/scenes/new_world/levels.h"
#include "games/trap/tags.h"

namespace trap {

using engine::ClipPlayer;
using engine::Object;
using engine::Vec2;

void TheLongSpike(const Stage& stage) {
    Level level(stage, themes::sunset, R"(
        |                       F   |
        |           ################|
        |       ####################|
        |    ==                     |
        |                           |
        |##                         |
        |##                       S |
        |###########################| 3)");
    Level9Objects& record = stage.events.level9Objects;
    constexpr Vec2 dartHome{-0.03f, 1.92f}, muzzle{-3.6f, -1.04f};
    ClipPlayer& dart = level.Dart(dartHome, dartHome + Vec2{8, 0}, 7);
    // The position is local, so dartHome is taken off the muzzle: (-3.6 + 0.03, -1.04 - 1.92)
    // gives (-3.57, -2.96). Changing dartHome alone therefore leaves the muzzle where it is.
    dart.object().SetLocalPosition(muzzle - dartHome);
    record.spikeLeftToRight = dart;
    record.spikeLeftToRightTrigger = level.Gate("L9SpikeLeftToRight", 2.7f, -1.35f, 0.1f);
    record.spikeFromGround = level.HiddenSpike({-1.8f, -1.35f}, Facing::up);
    // The player comes from the right, so this gate at -1.4 is crossed 0.4 before the spike at
    // -1.8.
    record.spikeFromGroundTrigger = level.Gate("L9SpikeFromGround", -1.4f, -1.35f, -0.2f);

    Object& lance = level.root.AddChild("ExtraLongSpike", AnimateExtraLongSpike::home);
    AddSpikes(lance, {0.29f, 0}, 1, Facing::left).SetLocalScale({0.8f, 1});
    // The picture is upright, 0.15 wide and 3.3 high, and the quarter turn lays it along the
    // lance. It then runs from 1.9 - 1.65 = 0.25 to 3.55, with its front end tucked under the
    // spike at 0.29.
    AddPicture(lance, "shaft", {1.9f, 0}, order::hazard - 1, {0.15f, 3.3f}).object().SetLocalRotation(90);
    // A child of the lance and not of the turned picture, so its size is given already lying down.
    // It has to match the shaft's centre and length by hand.
    AddArea(lance, "Shaft", tags::obstacle, {1.9f, 0}, {3.3f, 0.1f});
    record.extraLongSpike = lance.Add<AnimateExtraLongSpike>();
    AddPicture(level.Zone("L9ShowExtraLongSpike", {-1.25f, 0.2f}, {0.2f, 0.1f}), "button-base", {0, -0.07f});
}

}  // namespace trap
