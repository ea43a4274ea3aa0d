/*
 * Opens and closes the shell's shared dialogs with a click sound, and carries a star rating
 * through from the press to the store.
 */
#include "shell/dialogs.h"

#include <fmt/core.h>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"
#include "engine/platform/analytics.h"
#include "engine/ui/button.h"
#include "engine/ui/dialog.h"
#include "engine/ui/kit.h"
#include "services/social/store.h"
#include "shell/m_settings.h"
#include "shell/sounds.h"

namespace shell {

using engine::Analytics;
using engine::Button;
using engine::Dialog;
using engine::Object;
using engine::Seconds;
using engine::Sequence;
using engine::ShowRating;
using services::OpenStorePage;

void ClickAndShow(Object& dialog, bool show) {
    SoundSingleton::PlayClickSound();
    dialog.SetActive(show);
}

void ClickAndToggle(Dialog& dialog) {
    // Read before the dialog is switched off, or it would always count as unseen.
    const bool isSeen = dialog.IsSeen();
    dialog.object().SetActive(false);  // so that it opens again as the dialog opened last
    ClickAndShow(dialog.object(), !isSeen);
}

// Reads the ruby count at this moment only, and makes the share button usable again each time the
// dialog opens.
void RubyDialog::Open() {
    addRubyDialogCurrentRubyText->text = fmt::format("Bạn đang có {} ruby", Settings().ruby);
    Button& share = *addRubyDialog_FbShare_Button;
    share.interactable = true;
    share.label->color = XEM_VIDEO_TEXT_ACTIVE_COLOR;
    share.icon->color = XEM_VIDEO_ICON_ACTIVE_COLOR;
    addRubyDialogFbShareIconText->color = XEM_VIDEO_ICON_TEXT_ACTIVE_COLOR;
    ClickAndShow(object(), true);
}

// Clears what an earlier rating left behind: no stars lit, and the hint back in place of the
// response.
void RateDialog::Open() {
    rateDialogResponseText->object().SetActive(false);
    hint->SetActive(true);
    ShowRating(stars, 0, wording.RATE_STAR_UNRATED);
    object().SetActive(true);
}

// Takes 1 to 5, as the analytics names are indexed by rating - 1 and `at` throws beyond them. Any
// rating is saved as rated, but only 4 and 5 go on to the store.
void RateDialog::Rate(int rating, Component& screen) {
    const bool isFan = rating >= 4;
    Analytics::LogEvent("Rating", "InApp", wording.analytics.at(rating - 1));
    SoundSingleton::PlayClickSound();
    ShowRating(stars, rating, wording.RATE_STAR_UNRATED);
    rateDialogResponseText->text = isFan ? wording.thanksAndReview : wording.thanks;
    rateDialogResponseText->object().SetActive(true);
    hint->SetActive(false);

    Settings().rated = true;
    Settings().SaveRated();
    if (isFan) screen.Start(GoOnToStore());
}

// Uses this dialog again after the wait, so the dialog must still exist then, though it may be
// hidden.
Sequence RateDialog::GoOnToStore() {
    co_await Seconds(wording.secondsToStore);
    object().SetActive(false);
    OpenStorePage();
}

}  // namespace shell
