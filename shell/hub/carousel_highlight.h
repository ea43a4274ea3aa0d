// Makes the entry in the middle of the hub's carousel large and bright.
#pragma once

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"

namespace shell {

class CarouselHighlight : public engine::Component {
public:
    static constexpr engine::Color dimmed{0.5f, 0.5f, 0.5f, 1};

    /// Tints the card of an entry, and not the picture on it.
    static void Tint(engine::Button& entry, engine::Color tint) { entry.face->color = entry.lip->color = tint; }

private:
    void OnLateFrame() override;

    engine::Ref<engine::Button> highlighted_;
};

}  // namespace shell
