/*
 * Shows short messages: a hint on a plate, and pooled texts that float over the battle or a panel.
 * A battle text goes through FindRoom, which gets from RoomAt the area the text will climb through
 * and from InTheWay a text that already holds part of it. The new text is then lifted once or, if
 * that does not help, gives its words to the old one. Panel texts skip this search, and each one
 * hides those before it.
 */
#include "games/army/hud/texts.h"

#include "engine/animation/motions.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/text_layout.h"
#include "games/army/battle/pools.h"
#include "services/messages/floating_text.h"

namespace army {

using engine::Camera;
using engine::Object;
using engine::PopIn;
using engine::Rect;
using engine::Ref;
using engine::Screen;
using engine::TextLayout;
using engine::Vec2;
using engine::Vec3;

void TextDialog::ShowMeesergerText(std::string text, Vec2 offset, Colors color, Motion motion, float seconds) {
    constexpr Vec2 padding{56, 30};
    Hide();  // which ends the timers of the hint before
    const Vec2 position = Camera::ScreenToWorld({}) + offset;
    SetUp(position.x, position.y, 1, std::move(text), color, motion, seconds);
    // Measured after SetUp, as the size depends on the new text. At 100 pixels per unit, an extent
    // of {344, 50} gives a plate of {4, 0.8}.
    plate->size = (textMesh().layout().extent + padding) / Camera::Main()->pixelsPerUnit;
    object().SetActive(true);
    PopIn(object());
}

void HeroTextNew::ShowMeesergerText(std::string text, Vec2 position, Colors color) {
    HeroTextNew& copy = Take(std::move(text), position, color);
    copy.textMesh().order = copy.battleOrder;
    // A copy without room stays inactive, since FindRoom has already passed its words to another
    // text.
    if (copy.FindRoom(color)) copy.object().SetActive(true);
}

void HeroTextNew::ShowOnPanel(std::string text, Vec2 position, Colors color) {
    HideOnPanel();
    HeroTextNew& copy = Take(std::move(text), position, color);
    copy.textMesh().order = copy.panelOrder;
    copy.object().SetActive(true);
}

void HeroTextNew::HideOnPanel() {
    if (!HeroPoolPlayer::current) return;  // the scene is closing
    for (const Ref<Object>& copy : HeroPoolPlayer::current->Copies(static_cast<int>(Pooled::text))) {
        if (copy->Get<HeroTextNew>()->IsOnPanel()) copy->SetActive(false);
    }
}

HeroTextNew& HeroTextNew::Take(std::string text, Vec2 position, Colors color) {
    HeroTextNew& copy = HeroPoolPlayer::Take<HeroTextNew>(Pooled::text);
    copy.SetUp(position.x, position.y + 1, 1, std::move(text), color, MOVE_UP, 1);
    return copy;
}

bool HeroTextNew::FindRoom(Colors color) {
    constexpr int lifts = 1;  // over texts in its way
    room_ = RoomAt(object().position());
    HeroTextNew* inTheWay = InTheWay();
    // A text with the same words is not stepped over, so repeats merge into one instead of
    // stacking up.
    for (int lift = 0; inTheWay && lift < lifts && inTheWay->textMesh().text != textMesh().text; ++lift) {
        // Size less climb is the text's own height, and half of that sets it right on top of the
        // other room: a top at 3, a room 0.9 high and a climb of 0.5 give a centre of 3.2. The
        // screen's edge may push it back down, so the search is repeated.
        room_ = RoomAt({room_.centre().x, inTheWay->room_.max.y + (room_.size().y - climb) / 2});
        inTheWay = InTheWay();
    }
    if (inTheWay) {
        inTheWay->Say(textMesh().text, color);
        return false;
    }
    // The room includes the climb, so its centre lies half a climb above the point where the text
    // starts.
    const Vec2 centre = room_.centre() - Vec2{0, climb / 2};
    object().SetPosition(Vec3{centre, object().position().z});
    return true;
}

/// Of a text that starts there, kept on the screen.
Rect HeroTextNew::RoomAt(Vec2 position) const {
    constexpr float edgeShare = 0.1f;  // of its size, which the edge takes on each side
    const TextLayout& layout = textMesh().layout();
    const Vec2 half = (layout.extent / 2.0f + edgeShare * layout.size) / Camera::Main()->pixelsPerUnit;
    const Rect screen{Camera::ScreenToWorld(Screen::Bounds().min), Camera::ScreenToWorld(Screen::Bounds().max)};
    const Vec2 lowest = screen.min + half, highest = screen.max - half - Vec2{0, climb};
    // For a text too large for the screen, highest falls below lowest, which clamp does not allow;
    // the max then pins the text to lowest.
    const Vec2 start = glm::clamp(position, lowest, glm::max(lowest, highest));
    return {start - half, start + half + Vec2{0, climb}};
}

HeroTextNew* HeroTextNew::InTheWay() const {
    for (const Ref<Object>& copy : HeroPoolPlayer::current->Copies(static_cast<int>(Pooled::text))) {
        HeroTextNew& other = *copy->Get<HeroTextNew>();
        // Inactive copies still hold the room of an earlier use, and panel texts never get one
        // from FindRoom, so both are passed over.
        if (copy->activeSelf() && &other != this && other.textMesh().order == battleOrder &&
            other.room_.Overlaps(room_))
            return &other;
    }
    return nullptr;
}

void HeroTextNew::Say(std::string text, int color) {
    // Read before SetUp, so that the new words appear where the old text has got to; they stand
    // there instead of climbing again.
    const Vec3 at = object().position();
    object().SetActive(false);
    SetUp(at.x, at.y, at.z, std::move(text), color, MOVE_STAND, 1);
    object().SetActive(true);
}

}  // namespace army
