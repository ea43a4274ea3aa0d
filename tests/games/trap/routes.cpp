// How each level is won, and how it is lost at first sight.
#include "games/trap/level_sets.h"
#include "tests/games/trap/trap_test.h"

// Supplies the level tests with two scripts per level, one that wins and one that must die, plus
// the place and cause of that death. The tests index the vector by level number from 0, so the
// order of entries is the order of levels. Its size matters as well: suites are generated from it,
// a playthrough runs until the current level reaches it, and the level at that index is taken as
// the set's end, which has no route. Adding or removing an entry therefore also changes which
// level the replay check in levels_test.cpp must name.
const std::vector<Routes>& RoutesOf(trap::LevelSet world) {
    // Each entry holds the solution, the naive way, part of the killer's object path and the x of
    // the death, which must match within one tile. In the first, the naive run from -1.05 towards
    // 3 dies near -0.2, while the solution stops at -0.8 and jumps to 0.6, over that spot. A
    // solution must also hold with every move 0.11 s early or late, so a changed wait or target
    // needs some slack on both sides. Long scripts are adjacent literals joined as they stand,
    // sometimes in mid-move, so the space before a closing quote is part of the move.
    static const std::vector<Routes> classic{
        {"run -1.9; jump -1.05; run -0.8; jump 0.6; run 1.25; jump 2.7; run 3.6", "run -1.9; jump -1.05; run 3",
         "Level1/Spikes", -0.2f},
        {"run -1.45; jump -0.35; jump 0.5; jump 0.5; wait 1.1; jump 1.7; run 1.8; wait 0.15; jump 3.8",
         "run -1.45; jump -0.35; jump 0.5; jump 1.75", "brick3/HiddenSpike", 1.7f},
        {"run -2.1; jump -1.15; wait 0.7; run -0.85; wait 0.6; run -0.4; wait 0.5; run 0.05; wait 0.5; run 0.45; wait "
         "1; run 0.6; jump 1.4; run 1.9; wait 2.2; run 2.4; jump 3.05; jump 1.6; run -0.95; wait 0.7; run -1.3; jump "
         "-2.8; run -3.6",
         "run -2.1; jump -1.3; wait 0.7; run -1; wait 0.6; run -0.55; wait 0.5; run -0.1; wait 0.5; run 0.3; wait 1; "
         "run 0.6; jump 1.4; run 2.3; jump 3.05; wait 1",
         "Crusher", 3},
        {"run 0.5; wait 0.6; run -0.4; jump -1.4; run -3.1; jump -3.7; jump -2.55; jump -1.9; run -0.9; duck 1.8; "
         "jump -0.1; run 1.5; duck 2.6; jump 2.3; run 3.8",
         "run 0.3; jump -0.8; wait 1", "Abyss", -0.8f},
        {"run -0.6; wait 0.2; tap Down; run 0.85; tap Up; wait 1; run 1.05; jump 2.4; run 3.6",
         "run -1.8; tap Down; wait 5", "SpikesFromTop", -1.8f},
        {"go -2.9 -0.9; hover -0.9 0.9; go -1.7 -0.9; hover -0.9 0.9; go -0.5 -0.9; hover -0.9 0.9; go 0.9 -0.3; go 1 "
         "1.5; go 1.4 0.3; go 2.75 0.3; go 3.5 0.2; go 3.6 -1",
         "go 3.6 -1", "HiddenSpike", -2.6f},
        {"go -2.2 0.9; go -0.6 0.9; go -0.45 1.3; go -0.2 0.1; go 0.65 0.15; hover 0.15 2.4; go 2.5 -0.1; hover -0.2 "
         "1.1; go 3.5 -0.2; go 3.6 -0.9",
         "go -2.2 0.9; go -0.45 1.3; go 3.6 -0.5", "SideWall", 1},
        {"go -1 0.7; go 0.9 0.6; go 1.65 0; go 1.65 -2.6", "go -2 -0.2; hover -0.2 3", "Level8/mine", -2},
        {"go 1.7 0.7; go 1.7 -3.8; go -1.6 -5; go -1.6 -7.4; go 1.5 -8.6; go 1.5 -11; go -1.9 -12.2; go -1.9 -18.2; go "
         "-1.7 -21.8; go 1.5 -22.9; go 1.5 -25.4; go -1.6 -26.5; go -1.6 -29.4; go 1.6 -30.8; go 0.9 -36",
         "go -1.5 -9", "Explosions", -1.5f},
        {"go -1.95 1.35; hover 1.35 3.6; go -1.95 -0.9; go -0.65 -0.9; hover -0.9 1.2; go 0.1 -0.9; hover -0.9 1.4; "
         "go 1.5 -0.9; go 1.5 0.4; hover 1 0.4; wait 0.7; run 3.8",
         "wait 4", "Explosions", -2.1f},
        {"run -2.7; jump -1.6; jump -0.45; jump 0.75; jump 2.5; wait 0.3; run 2.2; jump 1.1; wait 0.3; run 1.4; jump "
         "2.6; run 3.9",
         "run -2.7; jump -1.2; jump 0.3; wait 1", "Level11/Spikes", 0},
        {"run -2.6; jump -1; wait 1.2; run -0.4; wait 2.6; run 0.35; jump 1.8; jump 3.6; run 3.8",
         "run -2.6; jump -1; run 0.35; jump 1.8; wait 1", "Level12/Spikes", 1.8f},
    };
    // The way on isn't always to the right: the second and fourth solutions here end at -3.9. A
    // naive way has to die on both of two attempts, and some end in a wait so that the trap has
    // time to strike. In the seventeenth, running straight to 3.7 dies near 0.7, and the solution
    // stops at 0.25 and jumps to 1.7 instead.
    static const std::vector<Routes> newWorld{
        {"run -1.85; meet -0.9 -1.55; jump -1.1; ride 0.5; jump 1.95; jump 3.4; run 3.9", "run 0", "Abyss", -0.5f},
        {"run -2.8; jump -1.3; run -1; jump 0.5; run 0.8; jump 2.3; run 3.2; wait 0.5; jump 1.75; run 1.45; jump 0; "
         "run -0.35; jump -1.8; run -2.15; jump -3.7; run -3.9",
         "run 3", "HiddenSpike", -2.3f},
        {"jump -2.8; jump -1.6; jump -0.7; jump 0.7; jump 1.8; jump 3.2; run 3.8",
         "jump -2.8; run -2.1; wait 0.3; jump -0.8; wait 1", "Level3/Spikes", -1.2f},
        {"run 3.1; wait 1; run 2.4; jump 1.2; wait 1; run -1.6; jump -3.2; run -3.9", "run 0", "BrickWithSpikes", 2.6f},
        {"run -2.6; wait 0.7; run -2.1; meet -1.1 -1.6; jump -1.3; ride 0.5; jump 1.9; wait 1.6; run 3.9",
         "run -2.1; wait 1", "Dart", -2.1f},
        {"run 1; duck 1.8; run -1.1; jump -2.5; run -3.1; jump -3.7; jump -2.7; jump -1.75; run -1.65; jump -0.5; run "
         "3.8",
         "run -1.5; wait 1", "Dart", -0.7f},
        {"run -0.1; duck 2.1; jump 1.15; jump 2.55; jump 3.9", "run 0; jump 1.15; wait 1", "Level7/Spikes", 1.1f},
        {"run -2.5; wait 1.4; run -2.3; jump -1.5; jump -0.3; jump 0.9; jump 1.85; run 3; wait 0.6; run 3.9",
         "run -2.3; jump -1.5; wait 1", "Dart", -1.5f},
        {"run -2.35; jump -1; run -0.7; wait 1.5; jump 0.75; run 1.1; wait 1.7; jump 2.6; run 3.7",
         "run -2.35; jump -1; run -0.6; jump 0.8", "HiddenSpike", -0.1f},
        {"jump -2.25; jump -1.35; jump -0.15; jump 1; run 1.15; wait 2.2; jump 1.95; run 2.15; jump 3.6; run 3.9",
         "run -3.35; jump -2.15; jump -1.35; jump -0.15; jump 1; jump 1.95; wait 1", "Level10/Spikes", 1.95f},
        {"run -3.05; meet -2.4 -1.1; jump -2.45; ride -1.2; jump 0; meet 1.05 -1; jump 1; ride 2.2; jump 3.5; run 3.9",
         "run 0", "Level11/Spikes", -2.4f},
        {"run -3.1; jump -1.7; run -1.15; wait 1; jump -0.3; run 0.6; jump 2.1; run 2.3; jump 3.8",
         "run -3.1; jump -1.7; run 1", "FallingBricks", -0.2f},
        {"jump -2.85; jump -3.7; jump -2.2; run -1.45; jump -0.85; run -1.6; wait 2.5; run 3.7", "run 0; wait 2",
         "FireStick", 0},
        {"run -2.3; run -3; jump -3.7; run -2.8; wait 2.2; run 3.7", "run 3", "Water", -1.4f},
        {"run -2.6; ride -2.05; jump -0.75; ride -0.1; duck 2.3; ride 2.2; wait 1; run 3.9", "run -2.6; ride 2", "saw",
         -1.6f},
        {"run -2.9; ride -1.95; jump -0.8; duck 1.4; ride 1.15; jump 2.55; jump 3.5; run 3.9", "run -2.6; ride 2",
         "saw", -1.7f},
        {"run 0.25; jump 1.7; run 3.7", "run 3.7", "SpikeAbove", 0.7f},
        {"run -2.35; jump -1.3; jump 0.1; jump 1.35; jump 2.8; run 3.7", "run -2.35; jump -1.3; jump 0.1; wait 2",
         "Level18/Spikes", 0.1f},
    };
    // Both tables are built once, on their first use, and live until the program ends, so callers
    // may keep the reference. Any set other than classic gets the new world's routes.
    return world == trap::LevelSet::classic ? classic : newWorld;
}
