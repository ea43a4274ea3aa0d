// A line through points, with round ends and joints.
#pragma once

#include "engine/render/painter.h"

namespace engine {

/// A white disc with a soft rim. Its middle column, stretched, gives a stroke its smooth sides.
const std::shared_ptr<const Page>& StrokePage();

class Line : public Graphic {
public:
    std::vector<Vec2> points;  // in the object's own units, like the width
    float width = 0.1f;
    Blend blend = Blend::normal;

    void Draw(Painter& painter) const override;
};

}  // namespace engine
