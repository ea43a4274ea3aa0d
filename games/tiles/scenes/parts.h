// The pieces of which the tile game's scene is made.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/image.h"
#include "games/tiles/icon_touch.h"
#include "games/tiles/play_game.h"

namespace tiles {

inline constexpr float pixelsPerUnit = 64;
/// The middle of the board on the screen. It is lowered to make room for the figures.
inline constexpr engine::Vec2 boardCentre{0, -32};

/// Sorting orders in the world. The backdrop is behind them all, or in front.
namespace order {
enum { tray = -1, tile, pathEdge, path, picture, effects, hud };
}

BoardView& AddBoard(engine::Object& scene);
void BuildConfetti(engine::Object& confetti);
/// A tile that is only to be looked at, on a canvas.
engine::Object& AddShowTile(engine::Object& parent, engine::Image picture, engine::Vec2 position, bool chosen = false);
/// A path to go with it.
void AddShowPath(engine::Object& parent, std::vector<engine::Vec2> points);

// Each of these fills a canvas.
Backdrop& AddBackdrop(engine::Object& canvas);
Hud& AddHud(engine::Object& canvas);
void AddIcons(engine::Object& canvas, IconTouch& touch, Hud& hud);
Menu& AddMenu(engine::Object& canvas, PlayGame& game);
engine::Object& AddTutorial(engine::Object& canvas);
void AddDialogs(engine::Object& canvas, PlayGame& game);

}  // namespace tiles
