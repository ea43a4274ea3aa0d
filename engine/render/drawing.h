// Drawing the screen, or a part of it: into the window, or into a picture.
#pragma once

#include <memory>
#include <optional>

#include "engine/render/picture.h"

namespace engine {

/// Draws the frame and shows it. Gives the number of draw calls it took.
int DrawToWindow();

/// Bytes of the textures that are loaded now.
std::size_t TextureBytes();

/// What the window would show now, bars and all.
Picture CaptureWindow();

/// The screen at the window's resolution.
Picture CaptureScreen();

/// What the camera sees of that part of the world, without the screen's canvases: at the window's resolution, or
/// smaller to fit within `largest`. Only that part is drawn.
Picture CaptureWorld(const Rect& area, Int2 largest = Int2{textureSideLimit});

/// CaptureWorld as a PNG file, made without holding up a frame: the world is drawn as it is when this is made, and
/// then read back and encoded a little at each step.
class WorldShot {
public:
    WorldShot(const Rect& area, Int2 largest);
    ~WorldShot();
    WorldShot(const WorldShot&) = delete;
    WorldShot& operator=(const WorldShot&) = delete;

    /// Does a little more. True once the file is ready.
    bool Step();
    /// In pixels.
    Int2 size() const { return picture_.size; }
    /// The file, once it is ready; empty if the picture could not be taken.
    std::string TakePng();

private:
    struct Target;

    std::unique_ptr<Target> target_;  // until it has been read
    Picture picture_;                 // as far as it has been read: its size, and rows from the top
    int rowsRead_ = 0;
    std::optional<PngWriter> png_;
};

}  // namespace engine
