// The bay behind the menu, and the sea bed behind the board.
#include "engine/animation/ease.h"
#include "engine/animation/motions.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/render/image.h"
#include "engine/render/particles.h"
#include "engine/ui/kit.h"
#include "games/tiles/scenes/parts.h"

namespace tiles {

using engine::DecorRandom;
using engine::Image;
using engine::Object;
using engine::Particles;
using engine::ParticleStyle;
using engine::Vec2;
namespace ease = engine::ease;

namespace {

struct Weed {
    Vec2 root;
    float scale;
};

// Roots lie along the bottom, thinner towards the middle. The scale also sets the pace of the
// swaying in BuildSea, so neighbours are given different scales.
constexpr Weed weeds[] = {
    {{-620, -370}, 1.2f}, {{-560, -375}, 0.8f}, {{-330, -380}, 0.7f}, {{90, -385}, 0.6f},
    {{400, -380}, 0.8f},  {{556, -375}, 0.7f},  {{626, -370}, 0.9f},
};

/// Crosses the screen from left to right, again and again.
void AddTraveller(Object& parent, Image image, float y, float seconds, float scale = 1) {
    // The lane is 1520 units long and reaches 120 past each side of a 1280 wide picture, so that
    // the jump back to the left is kept off the screen. A crossing of 50 seconds makes about 30
    // units a second.
    constexpr float edge = 760;
    Object& lane = parent.AddChild("Traveller", {-edge, y});
    lane.SetLocalScale(scale);
    // The negative delay starts the crossing part way through, at random: 75 of 150 seconds puts
    // the traveller in the middle. Otherwise all of them would set out from the left edge
    // together.
    MoveTo(lane, {edge, y}, seconds).Eased(ease::Linear).Looping().After(-DecorRandom().Float(0, seconds));
    // The bobbing is on a child, because the lane's own position is already driven by MoveTo.
    Bob(AddSprite(lane, "Body", std::move(image)).object(), {0, 7}, 3);
}

void AddBoat(Object& bay, Vec2 position, float scale) {
    Object& boat = AddSprite(bay, "Boat", "tiles/scenery/junk", position).object();
    boat.SetLocalScale(scale);
    // Bob and Sway get different times, 3.4 and 4.6, so that the two motions do not run in step.
    Bob(boat, {0, 3}, 3.4f);
    Sway(boat, 2, 4.6f);
}

void BuildBay(Object& bay) {
    AddSprite(bay, "Picture", "BG/BG1");
    AddTraveller(bay, "tiles/scenery/cloud", 290, 150);
    // Smaller and slower than the first cloud, which makes it look farther away. The second boat
    // below is small and set higher for the same effect.
    AddTraveller(bay, "tiles/scenery/cloud", 220, 210, 0.6f);
    AddTraveller(bay, "tiles/scenery/gulls", 250, 50);
    bay.AddChild("Glitter", {0, -230})
        .Add<Particles>(ParticleStyle{.image = "ui/spark",
                                      .rate = 9,
                                      .area = {1280, 240},
                                      .speed = {0, 0},
                                      .life = {0.8f, 1.6f},
                                      .size = {8, 18},
                                      .fadeIn = 0.5f});
    AddBoat(bay, {-420, -250}, 1);
    AddBoat(bay, {330, -136}, 0.42f);
}

void BuildSea(Object& sea) {
    AddSprite(sea, "Picture", "BG/BG_sea");
    Bob(AddSprite(sea, "Sunbeams", "tiles/scenery/sunbeams", {0, 360}).object(), {40, 0}, 14);
    AddTraveller(sea, "tiles/scenery/shoal", 110, 46);
    AddTraveller(sea, "tiles/scenery/shoal", -110, 70, 0.65f);
    for (const Weed& weed : weeds) {
        Object& plant = AddSprite(sea, "Weed", "tiles/scenery/weed", weed.root).object();
        plant.SetLocalScale(weed.scale);
        Sway(plant, 5, 4 + weed.scale);
    }
    // At 40 to 80 units a second for 7 to 11 seconds, a bubble travels between 280 and 880 units,
    // so some fade half way while others cross the whole height.
    const ParticleStyle bubbles{.image = "tiles/scenery/bubble",
                                .rate = 2,
                                .area = {1280, 40},
                                .spread = 14,
                                .speed = {40, 80},
                                .life = {7, 11},
                                .size = {8, 22},
                                .endScale = 1.4f};
    sea.AddChild("Bubbles", {0, -380}).Add<Particles>(bubbles);
}

}  // namespace

// Builds both pictures at once and hands them to the Backdrop; nothing here chooses which one is
// seen.
Backdrop& AddBackdrop(Object& canvas) {
    Backdrop& backdrop = canvas.Add<Backdrop>();
    backdrop.bay = canvas.AddChild("Bay", BuildBay);
    backdrop.sea = canvas.AddChild("Sea", BuildSea);
    return backdrop;
}

}  // namespace tiles
