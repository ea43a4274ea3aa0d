// Shows an image, with its pivot on the object's origin.
#pragma once

#include "engine/render/image.h"
#include "engine/render/painter.h"

namespace engine {

class Sprite : public Graphic {
public:
    Image image;
    /// In the object's own units; 0 shows the image as large as it was drawn. A nine-slice keeps its border.
    Vec2 size;
    /// Fits the image inside `size` instead of stretching it.
    bool keepShape = false;
    /// The share that is shown, from the left. A nine-slice grows shorter; anything else is cut off.
    float fill = 1;
    /// How far the image is lit up, from 0 to 1: for a hit.
    float flash = 0;
    Blend blend = Blend::normal;
    Look look = Look::plain;

    explicit Sprite(Image shown = {}, Vec2 shownSize = {}) : image(std::move(shown)), size(shownSize) {}

    void Draw(Painter& painter) const override;
    std::optional<Rect> Cover(const Placement& placement) const override;
    std::optional<Rect> Extent(const Placement& placement) const override;
    /// In the object's own units, with a design pixel of that size there: where the part that `fill` shows is drawn.
    Rect DrawnArea(float pixel) const;

private:
    void DrawPass(Painter& painter, Color tint, Blend passBlend) const;
    Vec2 DrawnSize(float pixel) const;
};

}  // namespace engine
