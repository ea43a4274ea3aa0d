/*
 * Places and starts the two kinds of message. The dialog reuses one object and fits a plate around
 * its text, while each floating text is taken from a pool.
 */
#include "games/army/texts.h"

#include "games/army/pools.h"

namespace army {

void TextDialog::ShowMeesergerText(std::string text, Vec2 offset, Colors color, Motion motion, float seconds) {
    constexpr Vec2 padding{56, 30};
    Hide();  // which ends the timers of the hint before
    const Vec2 position = Camera::ScreenToWorld({}) + offset;
    SetUp(position.x, position.y, 1, std::move(text), color, motion, seconds);
    // Measured after SetUp, so the size fits the new text. At 100 pixels to a unit, a text of 144
    // by 70 gets a plate of 2 by 1 units.
    plate->size = (textMesh().layout().extent + padding) / Camera::Main()->pixelsPerUnit;
    object().SetActive(true);
    PopIn(object());
}

void HeroTextNew::ShowMeesergerText(std::string text, Vec2 position, Colors color) {
    HeroTextNew& copy = HeroPoolPlayer::Take<HeroTextNew>(Pooled::text);
    copy.SetUp(position.x, position.y + 1, 1, std::move(text), color, MOVE_UP, 1);
    copy.object().SetActive(true);
}

}  // namespace army
