// Makes the entry in the middle of the hub's carousel large and bright.
#pragma once

#include "shell/common.h"

namespace shell {

class CarouselHighlight : public Component {
public:
    static constexpr Color dimmed{0.5f, 0.5f, 0.5f, 1};

    /// Tints the card of an entry, and not the picture on it.
    static void Tint(Button& entry, Color tint) { entry.face->color = entry.lip->color = tint; }

private:
    void OnLateFrame() override;

    Ref<Button> highlighted_;
};

}  // namespace shell
