// The looks of the levels.
#pragma once

#include "games/trap/common.h"

namespace trap {

namespace order {
inline constexpr int backdrop = -20, decor = -5, hazard = -3, terrain = 0, prop = 2, player = 5, effect = 8;
}

struct Theme {
    const char* sky;
    const char* ground;
    const char* brick;
    std::array<const char*, 2> plants;
    const char* relic;    // found here and there in the ground
    const char* skyline;  // stands between the far and the near peaks
    Color far;
    Color near;
    const char* mote;  // what drifts through the air
    Color moteColor;
    float moteDirection;
    bool clouds = false;
};

namespace themes {
inline constexpr Theme meadow{"day",    "grass",       "clay",        {"tuft", "flower"}, "bone",
                              "bamboo", Rgb(0xa5d8ec), Rgb(0x7fcbb0), "trap/things/leaf", Rgb(0xffffff),
                              200,      true};
inline constexpr Theme arcade{"night",       "steel",       "steel",    {"tuft", "tuft"}, "gem", "pagodas",
                              Rgb(0x41307d), Rgb(0x2c2170), "ui/spark", Rgb(0x6fd3ff),    90};
inline constexpr Theme reef{"sea",  "sand",        "clay",        {"weed", "coral"},    "shell",
                            "kelp", Rgb(0x2793bd), Rgb(0x1a6c9c), "trap/things/bubble", Rgb(0xffffff),
                            90};
inline constexpr Theme abyss{"deep",        "basalt",      "clay",   {"coral", "crystal"}, "gem", "kelp",
                             Rgb(0x173c70), Rgb(0x122a58), "ui/dot", Rgb(0x7dffe0),        90};
inline constexpr Theme glacier{"dawn",        "snow",        "ice",    {"fir", "crystal"}, "bone", "firs",
                               Rgb(0xcfdcf7), Rgb(0x9db9e8), "ui/dot", Rgb(0xffffff),      255,    true};
inline constexpr Theme festival{"night",       "steel",       "clay",        {"lamp", "flower"}, "gem", "pagodas",
                                Rgb(0x5a3d96), Rgb(0x3a2a7c), "ui/confetti", Rgb(0xffdf5e),      270};
inline constexpr Theme sunset{"sunset",  "temple",      "jade",        {"fern", "lamp"},   "coin",
                              "pagodas", Rgb(0xe58a7e), Rgb(0xa8507a), "trap/things/leaf", Rgb(0xffa070),
                              200,       true};
inline constexpr Theme midnight{"night",       "temple",      "jade",   {"fern", "lamp"}, "coin", "pagodas",
                                Rgb(0x5a3d96), Rgb(0x33256f), "ui/dot", Rgb(0xffe98a),    80};
}  // namespace themes

/// Fills the screen, round the parent's origin.
Object& AddBackdrop(Object& parent, const Theme& theme);

}  // namespace trap
