// The trap platformer's scene data.
#pragma once

#include "games/trap/scenes/level.h"
#include "games/trap/trap_game_manager.h"

namespace trap {

/// The developers' ways into the game, which the shipped scene leaves off.
struct DeveloperModes {
    bool edit = false;  // play the level that is active in the scene at once
    bool test = false;  // a level picker lies over the menu
};

void BuildTrapScene(Object& scene);
void BuildTrapSceneWith(Object& scene, DeveloperModes modes);

// Its parts.

inline constexpr const char* characterNames[] = {"Sprout", "Chili", "Mochi", "Pomelo", "Minnow", "Sooty"};
/// The whole character, as one picture.
Image Portrait(int character);
PlayerManager& AddCharacter(Object& parent, int character);
void BuildBomb(Object& bomb);
void BuildExplosion(Object& explosion);
void BuildPongBall(Object& ball);

void AddMenus(Object& canvas, TrapGameManager& game);
/// The controls and what stands over a level while it is played.
void AddPlayScreens(Object& canvas, TrapGameManager& game);
/// Pause, rate, game over and the like: over the menus too, since on the canvas the later is in front.
void AddPrompts(Object& canvas, TrapGameManager& game);

}  // namespace trap
