// The one hint text, and the pooled texts that float over the battle.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "services/messages/floating_text.h"

namespace army {

/// It keeps its place on the screen while the field pans. A new hint takes the place of the one before.
class TextDialog : public services::FloatingText {
public:
    static inline engine::Ref<TextDialog> instance;

    TextDialog() { instance = this; }

    engine::Ref<engine::Sprite> plate;

    /// `offset` is in world units from the middle of the screen.
    void ShowMeesergerText(std::string text, engine::Vec2 offset, Colors color, Motion motion, float seconds);
    void Hide() { object().SetActive(false); }

    /// News of a gain or a shortage.
    void Announce(std::string text, float seconds, engine::Vec2 offset = {}) {
        ShowMeesergerText(std::move(text), offset, COLOR_RED_YE, MOVE_UP, seconds);
    }

    /// A call to go on.
    void Blink(std::string text, float seconds) {
        ShowMeesergerText(std::move(text), {}, COLORGREEN_YE, MOVE_BLIND, seconds);
    }

private:
    void OnLateFrame() override { plate->SetEnabled(textMesh().enabled()); }
};

class HeroTextNew : public services::FloatingText {
public:
    // Sorting orders: of a text over the battle, which a panel hides, and of one shown on a panel.
    int battleOrder = 0;
    int panelOrder = 0;

    /// Rises for a second from a little above that point of the battle, whole on the screen and clear of the other
    /// texts there: where one is in its way it stands above that one, or else that one takes its words.
    static void ShowMeesergerText(std::string text, engine::Vec2 position, Colors color);
    /// Rises for a second from a little above that point of a panel, over it, in place of the one shown there before.
    static void ShowOnPanel(std::string text, engine::Vec2 position, Colors color);
    static void HideOnPanel();

private:
    static HeroTextNew& Take(std::string text, engine::Vec2 position, Colors color);
    /// Moves it where it has room. False if there is none near, and the text in its way has taken its words.
    bool FindRoom(Colors color);
    engine::Rect RoomAt(engine::Vec2 position) const;
    HeroTextNew* InTheWay() const;
    bool IsOnPanel() const { return object().activeSelf() && textMesh().order == panelOrder; }
    /// Shows other words, for its whole time again, standing where it is.
    void Say(std::string text, int color);

    engine::Rect room_;  // in world units, that it rises through
};

}  // namespace army
