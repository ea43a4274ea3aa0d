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

/// CaptureScreen or CaptureWorld as a PNG file, made without holding up a frame. What it shows is drawn aside as it is
/// when the shot is taken, and the driver draws it during the frames that follow; then it is read back and encoded a
/// little at each step. What it is drawn into is made a part at each step before it is taken, or what is left of it
/// then.
class PngShot {
public:
    /// Of the screen, to be taken later.
    static PngShot OfScreen();
    /// Of that part of the world, taken at once.
    PngShot(const Rect& area, Int2 largest);
    ~PngShot();
    PngShot(PngShot&&) noexcept;
    PngShot& operator=(PngShot&&) noexcept;

    /// Draws what it shows, as it is now. A shot is taken once.
    void Take();
    bool IsTaken() const;
    /// Does a little more: before it is taken, makes a part of what it is drawn into; after, reads back or encodes a
    /// part. True once the file is ready.
    bool Step();
    /// In pixels.
    Int2 size() const { return size_; }
    /// The file, once it is ready; empty if the picture could not be taken.
    std::string TakePng();

private:
    struct Target;

    explicit PngShot(std::unique_ptr<Target> target);

    Int2 size_;
    std::unique_ptr<Target> target_;  // until it has been read, or has failed
    Picture picture_;                 // as far as it has been read: rows from the top
    int rowsRead_ = 0;
    std::optional<PngWriter> png_;  // once it has been read
};

}  // namespace engine
