// Shows a text, as sharp as the window allows. The graphic's colour tints its fill and fades all of it.
#pragma once

#include <string>

#include "engine/render/painter.h"
#include "engine/render/text_layout.h"

namespace engine {

class Text : public Graphic {
public:
    std::string text;
    TextStyle style;

    explicit Text(std::string shown = "", const TextStyle& textStyle = {}) : text(std::move(shown)), style(textStyle) {}

    const TextLayout& layout() const;

    void Draw(Painter& painter) const override;
    /// As laid out, edge included.
    std::optional<Rect> Extent(const Placement& placement) const override;

private:
    // The layout, and what it was made from.
    mutable TextLayout layout_;
    mutable std::string laidOutText_;
    mutable TextStyle laidOutStyle_;
};

}  // namespace engine
