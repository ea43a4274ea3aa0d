// Draws a whole piece of terrain as one graphic.
#pragma once

#include <functional>

#include "games/trap/common.h"

namespace trap {

inline constexpr float pixelsPerUnit = 160;
inline constexpr float tile = 0.3f;

class Mosaic : public Graphic {
public:
    /// Lays the tile of each cell, which counts from the bottom left one at `origin`. The material is a picture of a
    /// block of two by two tiles: each quarter of a tile is cut from its rim where `joins` finds no neighbour.
    void Lay(const Image& material, const std::vector<Int2>& cells, Vec2 origin,
             const std::function<bool(Int2)>& joins);
    /// A picture at its own size.
    void Put(const Image& image, Vec2 position);

    void Draw(Painter& painter) const override;

private:
    struct Patch {
        Image image;
        Rect area;
        Rect uv;
    };
    std::vector<Patch> patches_;
};

/// Shows its object's graphic, which hides the seams round a piece of ground, for as long as the piece is in place.
class Disguise : public Component {
public:
    Ref<Object> piece;

private:
    void OnLateFrame() override {
        object().Get<Graphic>()->SetEnabled(piece->active() && piece->localPosition() == Vec3{0});
    }
};

}  // namespace trap
