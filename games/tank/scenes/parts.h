// What the files of scene data share.
#pragma once

#include <string>
#include <string_view>

#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "games/tank/kinds.h"

namespace tank {

inline constexpr float sideX = 498;  // the middle of the strips beside the field, on a canvas

/// A sprite of the sheet of the field, and one of the GUI's.
engine::Image FieldArt(std::string_view id);
engine::Image GuiArt(std::string_view id);
/// The whole, unharmed tank.
engine::Image EnemyPicture(EnemyType type);

/// A sprite of the field's sheet in the world, at that sorting order.
engine::Sprite& AddFieldSprite(engine::Object& parent, std::string_view id, int order, engine::Vec2 position = {});
/// Plays the clip whenever the object is active.
engine::ClipPlayer& AddRunningClip(engine::Object& object, engine::Clip clip);
/// Shows the field's sprites "id-0", "id-1"... on the object at `path`, round and round.
engine::Clip FrameLoop(std::string path, std::string_view id, int frames, float seconds);

/// A canvas with the evening landscape on it. Touches do not pass through it.
engine::Object& AddScreen(engine::Object& scene, std::string name, int order);
/// Gives every button at or below the object the kit's click.
void AddClickSounds(engine::Object& root);

// arena.cpp
/// The camera, the backdrop, the field with its frame, and the list of the stock levels.
void AddArena(engine::Object& scene, bool stockLevelsOnly);

// blocks.cpp
engine::Template BlockTemplate(Block kind);

// tanks.cpp
void BuildPlayerTank(engine::Object& tank, Block player);
void BuildEnemyTank(engine::Object& tank, EnemyType type);

// effects.cpp
void BuildSpawnFlash(engine::Object& flash);
void BuildShield(engine::Object& shield);
void BuildSmallExplosion(engine::Object& explosion);
void BuildLargeExplosion(engine::Object& explosion);
void BuildCrumbs(engine::Object& crumbs);
void BuildBonus(engine::Object& bonus);

// menus.cpp, hud.cpp and results.cpp: the GUI scene.
void AddMainMenu(engine::Object& scene, int order);
void AddStageGrid(engine::Object& scene, int order);
void AddCurtain(engine::Object& scene, int order);
void AddHud(engine::Object& scene, int order);
void AddResultScreens(engine::Object& scene, int order);

}  // namespace tank
