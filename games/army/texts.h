// The one hint text, and the pooled texts that float over the battle.
#pragma once

#include "games/army/common.h"
#include "services/messages/floating_text.h"

namespace army {

/// It keeps its place on the screen while the field pans. A new hint takes the place of the one before.
class TextDialog : public FloatingText {
public:
    static inline Ref<TextDialog> instance;

    TextDialog() { instance = this; }

    Ref<Sprite> plate;

    /// `offset` is in world units from the middle of the screen.
    void ShowMeesergerText(std::string text, Vec2 offset, Colors color, Motion motion, float seconds);
    void Hide() { object().SetActive(false); }

    /// News of a gain or a shortage.
    void Announce(std::string text, float seconds, Vec2 offset = {}) {
        ShowMeesergerText(std::move(text), offset, COLOR_RED_YE, MOVE_UP, seconds);
    }

    /// A call to go on.
    void Blink(std::string text, float seconds) {
        ShowMeesergerText(std::move(text), {}, COLORGREEN_YE, MOVE_BLIND, seconds);
    }

private:
    void OnLateFrame() override { plate->SetEnabled(textMesh().enabled()); }
};

class HeroTextNew : public FloatingText {
public:
    /// Rises for a second from a little above that point of the world.
    static void ShowMeesergerText(std::string text, Vec2 position, Colors color);
};

}  // namespace army
