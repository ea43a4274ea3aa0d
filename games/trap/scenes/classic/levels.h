// The classic world's levels, in the order in which they are played.
#pragma once

#include "games/trap/scenes/level.h"

namespace trap {

void FirstSteps(const Stage& stage);
void ThreeBricks(const Stage& stage);
void TheSwing(const Stage& stage);
void TheBoulder(const Stage& stage);
void ThePaddle(const Stage& stage);
void FirstDive(const Stage& stage);
void TheCannon(const Stage& stage);
void TheDock(const Stage& stage);
void TheDescent(const Stage& stage);
void Surfacing(const Stage& stage);
void Sparks(const Stage& stage);
void ThinIce(const Stage& stage);
void EndRoom(const Stage& stage);

// The element type is deduced from the functions, so a new level needs the same signature, a
// declaration above and a place here. The index is the playing order: FirstSteps is 0 and EndRoom
// is 12.
inline constexpr std::array classicLevels{FirstSteps, ThreeBricks, TheSwing, TheBoulder, ThePaddle,
                                          FirstDive,  TheCannon,   TheDock,  TheDescent, Surfacing,
                                          Sparks,     ThinIce,     EndRoom};

}  // namespace trap
