// What the files of scene data share.
#pragma once

#include "games/tank/common.h"

namespace tank {

inline constexpr float sideX = 498;  // the middle of the strips beside the field, on a canvas

/// A sprite of the sheet of the field, and one of the GUI's.
Image FieldArt(std::string_view id);
Image GuiArt(std::string_view id);
/// The whole, unharmed tank.
Image EnemyPicture(EnemyType type);

/// A sprite of the field's sheet in the world, at that sorting order.
Sprite& AddFieldSprite(Object& parent, std::string_view id, int order, Vec2 position = {});
/// Plays the clip whenever the object is active.
ClipPlayer& AddRunningClip(Object& object, Clip clip);
/// Shows the field's sprites "id-0", "id-1"... on the object at `path`, round and round.
Clip FrameLoop(std::string path, std::string_view id, int frames, float seconds);

/// A canvas with the evening landscape on it. Touches do not pass through it.
Object& AddScreen(Object& scene, std::string name, int order);
/// Gives every button at or below the object the kit's click.
void AddClickSounds(Object& root);

// arena.cpp
/// The camera, the backdrop, the field with its frame, and the list of the stock levels.
void AddArena(Object& scene, bool stockLevelsOnly);

// blocks.cpp
Template BlockTemplate(Block kind);

// tanks.cpp
void BuildPlayerTank(Object& tank, Block player);
void BuildEnemyTank(Object& tank, EnemyType type);

// effects.cpp
void BuildSpawnFlash(Object& flash);
void BuildShield(Object& shield);
void BuildSmallExplosion(Object& explosion);
void BuildLargeExplosion(Object& explosion);
void BuildCrumbs(Object& crumbs);
void BuildBonus(Object& bonus);

// menus.cpp, hud.cpp and results.cpp: the GUI scene.
void AddMainMenu(Object& scene, int order);
void AddStageGrid(Object& scene, int order);
void AddCurtain(Object& scene, int order);
void AddHud(Object& scene, int order);
void AddResultScreens(Object& scene, int order);

}  // namespace tank
