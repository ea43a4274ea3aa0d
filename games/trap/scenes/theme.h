// The looks of the levels.
#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace trap {

namespace order {
// Lower numbers lie farther back. Hazards at -3 are therefore covered by terrain at 0 where the
// two overlap, and effects at 8 lie over the player at 5. The gaps leave room for steps between,
// such as the motes at backdrop + 1.
inline constexpr int backdrop = -20, decor = -5, hazard = -3, terrain = 0, prop = 2, player = 5, effect = 8;
}

// The themes below fill this in by position, so moving a field or inserting one shifts the values
// after it, and neighbouring strings would swap without an error. The strings are not owned;
// literals, as used here, last for the whole run.
struct Theme {
    // A bare picture name, like the skyline: AddBackdrop puts "trap/backdrops/" before it.
    const char* sky;
    const char* ground;
    const char* brick;
    // There are two places to fill, so a theme with a single plant names it twice, as arcade does.
    std::array<const char*, 2> plants;
    const char* relic;    // found here and there in the ground
    const char* skyline;  // stands between the far and the near peaks
    // The tint of the peaks.
    engine::Color far;
    // The tint of the skyline, which stands in front of the peaks.
    engine::Color near;
    // A full image path, unlike sky and skyline, as it goes to the particles unchanged.
    const char* mote;  // what drifts through the air
    // Its alpha does not count, since AddBackdrop sets it to 0.7.
    engine::Color moteColor;
    // In degrees, anticlockwise from the right: 90 rises, 270 falls. AddBackdrop lets the motes
    // stray from it by a spread of 40.
    float moteDirection;
    // Last and with a default, so that themes without clouds can leave it out.
    bool clouds = false;
};

namespace themes {
// At 200 the leaves drift to the left and sink slowly.
inline constexpr Theme meadow{"day",
                              "grass",
                              "clay",
                              {"tuft", "flower"},
                              "bone",
                              "bamboo",
                              engine::Rgb(0xa5d8ec),
                              engine::Rgb(0x7fcbb0),
                              "trap/things/leaf",
                              engine::Rgb(0xffffff),
                              200,
                              true};
// Ground and bricks share one look here.
inline constexpr Theme arcade{"night",
                              "steel",
                              "steel",
                              {"tuft", "tuft"},
                              "gem",
                              "pagodas",
                              engine::Rgb(0x41307d),
                              engine::Rgb(0x2c2170),
                              "ui/spark",
                              engine::Rgb(0x6fd3ff),
                              90};
// The bubbles rise, hence 90.
inline constexpr Theme reef{"sea",
                            "sand",
                            "clay",
                            {"weed", "coral"},
                            "shell",
                            "kelp",
                            engine::Rgb(0x2793bd),
                            engine::Rgb(0x1a6c9c),
                            "trap/things/bubble",
                            engine::Rgb(0xffffff),
                            90};
// Uses the same kelp as the reef; the darker tints are what set it apart.
inline constexpr Theme abyss{"deep",
                             "basalt",
                             "clay",
                             {"coral", "crystal"},
                             "gem",
                             "kelp",
                             engine::Rgb(0x173c70),
                             engine::Rgb(0x122a58),
                             "ui/dot",
                             engine::Rgb(0x7dffe0),
                             90};
// 255 is nearly straight down, leaning a little to the left, for the fall of snow.
inline constexpr Theme glacier{"dawn",
                               "snow",
                               "ice",
                               {"fir", "crystal"},
                               "bone",
                               "firs",
                               engine::Rgb(0xcfdcf7),
                               engine::Rgb(0x9db9e8),
                               "ui/dot",
                               engine::Rgb(0xffffff),
                               255,
                               true};
// Has the sky, ground and skyline of arcade. The tints, plants, bricks and the falling confetti
// make the difference.
inline constexpr Theme festival{"night",
                                "steel",
                                "clay",
                                {"lamp", "flower"},
                                "gem",
                                "pagodas",
                                engine::Rgb(0x5a3d96),
                                engine::Rgb(0x3a2a7c),
                                "ui/confetti",
                                engine::Rgb(0xffdf5e),
                                270};
// The leaf and its direction are those of meadow, turned orange by the mote colour.
inline constexpr Theme sunset{"sunset",
                              "temple",
                              "jade",
                              {"fern", "lamp"},
                              "coin",
                              "pagodas",
                              engine::Rgb(0xe58a7e),
                              engine::Rgb(0xa8507a),
                              "trap/things/leaf",
                              engine::Rgb(0xffa070),
                              200,
                              true};
// Sunset's ground, bricks, plants, relic and skyline under a night sky, with no clouds and with
// glowing dots that rise at 80, slightly to the right.
inline constexpr Theme midnight{"night",
                                "temple",
                                "jade",
                                {"fern", "lamp"},
                                "coin",
                                "pagodas",
                                engine::Rgb(0x5a3d96),
                                engine::Rgb(0x33256f),
                                "ui/dot",
                                engine::Rgb(0xffe98a),
                                80};
}  // namespace themes

/// Fills the screen, round the parent's origin.
engine::Object& AddBackdrop(engine::Object& parent, const Theme& theme);

}  // namespace trap
