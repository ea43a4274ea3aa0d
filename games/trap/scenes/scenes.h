// The trap platformer's scene data.
#pragma once

#include "games/trap/scenes/level.h"
#include "games/trap/trap_game_manager.h"

namespace trap {

void BuildTrapScene(Object& scene);

// Its parts.

/// Each adds its levels to the stage's world, in order.
void AddMeadowLevels(const Stage& stage);
void AddSeaLevels(const Stage& stage);
void AddLastClassicLevels(const Stage& stage, EndSequence& ending);
void AddSunsetLevels(const Stage& stage);
void AddMidnightLevels(const Stage& stage);

inline constexpr const char* characterNames[] = {"Sprout", "Chili", "Mochi", "Pomelo", "Minnow", "Sooty"};
/// The whole character, as one picture.
Image Portrait(int character);
PlayerManager& AddCharacter(Object& parent, int character);
void BuildBomb(Object& bomb);
void BuildExplosion(Object& explosion);
void BuildPongBall(Object& ball);

void AddMenus(Object& canvas, TrapGameManager& game);
void AddPlayScreens(Object& canvas, TrapGameManager& game);

}  // namespace trap
