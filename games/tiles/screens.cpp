/*
 * Switches the backdrop between covering the board and lying behind it, and fills and shows the
 * menu and the messages. The showing methods write their contents into widgets built elsewhere and
 * then activate the object, so those references must be set first.
 */
#include "games/tiles/screens.h"

#include "engine/animation/motions.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace tiles {

using engine::Canvas;
using engine::PopIn;
using engine::Sprite;
using engine::Vec2;

namespace {

// Both values lie outside the world's sorting orders, which run from tray at -1 to hud at 5. A new
// order beyond 6 or below -6 would break this.
constexpr int overBoard = 7;
constexpr int behindBoard = -7;
constexpr Vec2 messagePadding{96, 44};

}  // namespace

void Backdrop::CoverBoard() {
    object().Get<Canvas>()->order = overBoard;
    ShowSea(false);
}

void Backdrop::GoBehindBoard() {
    object().Get<Canvas>()->order = behindBoard;
    ShowSea(true);
}

void Backdrop::ShowSea(bool shown) {
    sea->SetActive(shown);
    bay->SetActive(!shown);
}

void Menu::Show(std::string playLabel, std::string captionText, bool withPromo) {
    ButtonPlay->label->text = std::move(playLabel);
    caption->text = std::move(captionText);
    MyAds->SetActive(withPromo);
    object().SetActive(true);
    PopIn(ButtonPlay->object());
}

void Messenger::ShowMessenger(std::string text, std::optional<float> seconds) {
    MessergerText->text = std::move(text);
    // The size comes from the layout of the new text, so the text must be set first. An extent of
    // 200 by 40 gives a plate of 296 by 84.
    object().Get<Sprite>()->size = MessergerText->layout().extent + messagePadding;
    object().SetActive(true);
    PopIn(object());
    // Drops the hide still pending from an earlier message, which would cut this one short.
    // Without seconds the message stays until it is hidden or replaced.
    CancelDelays();
    if (seconds) Delay("Hide", *seconds, &Messenger::Hide);
}

void BigMessage::ShowBigMesserger(const Ending& ending) {
    face->image = ending.mood;
    Title->text = ending.title;
    M1->text = ending.m1;
    M2->text = ending.m2;
    M3->text = ending.m3;
    object().SetActive(true);
}

}  // namespace tiles
