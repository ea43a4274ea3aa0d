// The pieces of which the tile game's scene is made.
#pragma once

#include "games/tiles/icon_touch.h"
#include "games/tiles/play_game.h"

namespace tiles {

inline constexpr float pixelsPerUnit = 64;
/// The middle of the board on the screen. It is lowered to make room for the figures.
inline constexpr Vec2 boardCentre{0, -32};

/// Sorting orders in the world. The backdrop is behind them all, or in front.
namespace order {
enum { tray = -1, tile, pathEdge, path, picture, effects, hud };
}

BoardView& AddBoard(Object& scene);
void BuildConfetti(Object& confetti);
/// A tile that is only to be looked at, on a canvas.
Object& AddShowTile(Object& parent, Image picture, Vec2 position, bool chosen = false);
/// A path to go with it.
void AddShowPath(Object& parent, std::vector<Vec2> points);

// Each of these fills a canvas.
Backdrop& AddBackdrop(Object& canvas);
Hud& AddHud(Object& canvas);
void AddIcons(Object& canvas, IconTouch& touch, Hud& hud);
Menu& AddMenu(Object& canvas, PlayGame& game);
Object& AddTutorial(Object& canvas);
void AddDialogs(Object& canvas, PlayGame& game);

}  // namespace tiles
