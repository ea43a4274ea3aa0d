// The trap platformer's scene data.
#pragma once

#include "engine/core/object.h"
#include "engine/render/image.h"
#include "games/trap/scenes/level.h"
#include "games/trap/trap_game_manager.h"

namespace trap {

/// The developers' ways into the game, which the shipped scene leaves off.
struct DeveloperModes {
    bool edit = false;  // play the level that is active in the scene at once
    bool test = false;  // a level picker lies over the menu
};

void BuildTrapScene(engine::Object& scene);
void BuildTrapSceneWith(engine::Object& scene, DeveloperModes modes);

// Its parts.

inline constexpr const char* characterNames[] = {"Sprout", "Chili", "Mochi", "Pomelo", "Minnow", "Sooty"};
/// The whole character, as one picture.
engine::Image Portrait(int character);
PlayerManager& AddCharacter(engine::Object& parent, int character);
void BuildBomb(engine::Object& bomb);
void BuildExplosion(engine::Object& explosion);
void BuildPongBall(engine::Object& ball);

void AddMenus(engine::Object& canvas, TrapGameManager& game);
/// The controls and what stands over a level while it is played.
void AddPlayScreens(engine::Object& canvas, TrapGameManager& game);
/// Pause, rate, game over and the like: over the menus too, since on the canvas the later is in front.
void AddPrompts(engine::Object& canvas, TrapGameManager& game);

}  // namespace trap
