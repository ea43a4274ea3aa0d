// Drawing the whole screen: into the window, or into a picture.
#pragma once

#include "engine/render/picture.h"

namespace engine {

/// Draws the frame and shows it. Gives the number of draw calls it took.
int DrawToWindow();

/// What the window would show now, bars and all.
Picture CaptureWindow();

/// The screen at the window's resolution.
Picture CaptureScreen();

/// What the camera sees of that part of the world, without the screen's canvases.
Picture CaptureWorld(const Rect& area);

}  // namespace engine
