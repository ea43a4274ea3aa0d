// The new world's levels, in the order in which they are played.
#pragma once

#include "games/trap/scenes/level.h"

namespace trap {

// Declares the builders of nineteen levels and gathers them in one array, which can be walked or
// indexed. A builder returns nothing, so whatever others need from it has to travel through the
// stage it is given.
void TheWheel(const Stage& stage);
void ElevenSpikes(const Stage& stage);
void UnseenBlocks(const Stage& stage);
void TheFlipper(const Stage& stage);
void HiddenBricks(const Stage& stage);
void TheLongSpike(const Stage& stage);
void ThePipe(const Stage& stage);
void TheWall(const Stage& stage);
void ThePillars(const Stage& stage);
void TheBouncer(const Stage& stage);
void TwoWheels(const Stage& stage);
void CrackingBricks(const Stage& stage);
void TheFireStick(const Stage& stage);
void StarsAndPipes(const Stage& stage);
void FirstRide(const Stage& stage);
void SecondRide(const Stage& stage);
void TheBridge(const Stage& stage);
void FakeButtons(const Stage& stage);
void TheLastFlag(const Stage& stage);

// Type and length are deduced from the entries, so a level is added by its name alone, but the
// builders must all share one signature. Moving an entry shifts the index of those after it.
inline constexpr std::array newWorldLevels{TheWheel,     ElevenSpikes,   UnseenBlocks, TheFlipper,    HiddenBricks,
                                           TheLongSpike, ThePipe,        TheWall,      ThePillars,    TheBouncer,
                                           TwoWheels,    CrackingBricks, TheFireStick, StarsAndPipes, FirstRide,
                                           SecondRide,   TheBridge,      FakeButtons,  TheLastFlag};

}  // namespace trap
