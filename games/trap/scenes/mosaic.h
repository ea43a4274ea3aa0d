// Draws a whole piece of terrain as one graphic.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/painter.h"
#include "engine/render/visual.h"

namespace trap {

inline constexpr float pixelsPerUnit = 160;
inline constexpr float tile = 0.3f;

class Mosaic : public engine::Graphic {
public:
    /// Lays the tile of each cell, which counts from the bottom left one at `origin`. The material is a picture of a
    /// block of two by two tiles: each quarter of a tile is cut from its rim where `joins` finds no neighbour.
    void Lay(const engine::Image& material, const std::vector<engine::Int2>& cells, engine::Vec2 origin,
             const std::function<bool(engine::Int2)>& joins);
    /// A picture at its own size.
    void Put(const engine::Image& image, engine::Vec2 position);

    void Draw(engine::Painter& painter) const override;

private:
    struct Patch {
        engine::Image image;
        engine::Rect area;
        engine::Rect uv;
    };
    std::vector<Patch> patches_;
};

/// Shows its object's graphic, which hides the seams round a piece of ground, for as long as the piece is in place.
class Disguise : public engine::Component {
public:
    engine::Ref<engine::Object> piece;

private:
    void OnLateFrame() override {
        object().Get<engine::Graphic>()->SetEnabled(piece->active() && piece->localPosition() == engine::Vec3{0});
    }
};

}  // namespace trap
