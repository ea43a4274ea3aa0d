// Visuals: the components that have a place on the screen, and the order in which they lie there.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine {

class Painter;
class Visual;

/// Where and how a visual appears. An object hands it down to its children.
struct Placement {
    enum class Plane { world, screen };

    Visual* visual = nullptr;
    Affine toScreen;
    float pixel = 1;  // a design pixel in the object's own units
    Rect clip;        // on the screen
    Color tint;
    bool touchable = true;
    bool onCanvas = false;
    Plane plane = Plane::world;

    // From back to front: by order, by depth, and then in tree order.
    int order = 0;
    float depth = 0;
};

class Visual : public Component {
public:
    /// Changes the placement of this object and of everything below it.
    virtual void Affect(Placement&) const {}
    virtual void Draw(Painter&) const {}
    /// The upright rectangle of the screen, if any, that drawing this placement covers with nothing showing through.
    virtual std::optional<Rect> Cover(const Placement&) const { return std::nullopt; }
    /// The upright rectangle of the screen, if any, that drawing this placement may touch.
    virtual std::optional<Rect> Extent(const Placement&) const { return std::nullopt; }

    /// The sorting order: higher is in front. On a canvas only the canvas's own counts.
    int order = 0;
};

/// A visual that can be tinted and faded.
class Graphic : public Visual {
public:
    Color color;
};

/// Everything below it is measured in design pixels and drawn in tree order.
class Canvas : public Visual {
public:
    /// Added to the order of a canvas on the screen. A thing of the world with a still higher order lies over it.
    static constexpr int screenOrder = 10'000;

    /// On the screen it lies over the world, and positions are screen points. In the world it is seen by the camera.
    Placement::Plane plane = Placement::Plane::screen;

    void Affect(Placement& placement) const override;
};

/// Fades and tints everything below it, and can let touches pass through it all.
class CanvasGroup : public Visual {
public:
    float alpha = 1;
    Color tint;
    bool touchable = true;

    void Affect(Placement& placement) const override {
        placement.tint = placement.tint * tint.WithAlpha(alpha);
        placement.touchable &= touchable;
    }
};

/// The enabled visuals of all active objects, from back to front.
std::vector<Placement> PlaceVisuals();

/// From the object's own units to screen points, whether it is in the world or on a canvas.
Affine ToScreen(const Object& object);

}  // namespace engine
