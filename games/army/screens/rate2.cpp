/*
 * Asks for a star rating, thanks the player and sends those who rate high to the store. ShowInGame
 * resets the dialog, a star tap stores the choice and reveals the confirm button, and OKConfirm
 * saves the outcome and schedules the closing. The thanks text doubles as state: while it is
 * active, the stars no longer react.
 */
#include "games/army/screens/rate2.h"

#include <fmt/core.h>

#include "engine/core/color.h"
#include "engine/platform/prefs.h"
#include "engine/ui/kit.h"
#include "games/army/main_game.h"
#include "services/social/store.h"

namespace army {

using engine::Color;
using engine::Prefs;
using engine::Rgb;
using engine::ShowRating;
using services::OpenStorePage;

namespace {

constexpr Color RATE_STAR_UNRATED = Rgb(0xaeaeae);
constexpr int lowestHighRating = 4;
// Values of the stored count.
constexpr int lastAsked = 2;
constexpr int ratedHigh = 4;

}  // namespace

// From 0, low ratings count up to 3, which is past the limit, and a high one stores 4 at once.
bool rate2::MayAsk() {
    return Prefs::GetCount(STRING_SAVE_COUT_RATE_GAME) <= lastAsked;
}

void rate2::ShowInGame() {
    MainGame::instance->_state = STATE_RATING;
    object().SetActive(true);
    _appearConfirm->object().SetActive(false);
    _buttonConfirm->SetActive(false);
    ShowRating(stars, 0, RATE_STAR_UNRATED);
}

// The choice can change until it is confirmed: 4 stars make it high, and 3 make it low again.
void rate2::OnRateDialogStarClick(int rating) {
    if (IsConfirmed()) return;
    ShowRating(stars, rating, RATE_STAR_UNRATED);
    _isOKText = rating >= lowestHighRating;
    _buttonConfirm->SetActive(true);
}

void rate2::OKConfirm() {
    _buttonConfirm->SetActive(false);
    _appearConfirm->object().SetActive(true);
    _appearConfirm->text =
        fmt::format("<color=green>Thank for you feedback.</color>\n<color=yellow>{}</color> ",
                    _isOKText ? "Please help us review in Store." : "We will continue improve this game.");
    Prefs::SetInt(STRING_SAVE_COUT_RATE_GAME, _isOKText ? ratedHigh : Prefs::GetCount(STRING_SAVE_COUT_RATE_GAME) + 1);
    if (_isOKText) Delay("OpenStore", 2, OpenStorePage);
    // After a high rating the dialog closes 0.2 seconds after the store is opened.
    Delay("Close", _isOKText ? 2.2f : 2, &rate2::Close);
}

// StateWinLose leaves the change to the level select to this method when it opens the dialog.
void rate2::Close() {
    object().SetActive(false);
    MyEvent::OnChangeState(STATE_SELECTLEVEL);
}

}  // namespace army
