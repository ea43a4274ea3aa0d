// The dialogs that more than one screen of the shell has.
#pragma once

#include "shell/common.h"

namespace shell {

/// Plays the click sound, and shows or hides the dialog.
void ClickAndShow(Object& dialog, bool show);
/// Plays the click sound, and closes the dialog if it is in sight, else opens it: one that another dialog covers is
/// brought over that one.
void ClickAndToggle(Dialog& dialog);

/// Tells how many rubies the player has.
class RubyDialog : public Component {
public:
    static constexpr Color XEM_VIDEO_TEXT_ACTIVE_COLOR = palette::white;
    static constexpr Color XEM_VIDEO_ICON_TEXT_ACTIVE_COLOR = Rgb(0x31fff6);
    static constexpr Color XEM_VIDEO_ICON_ACTIVE_COLOR = palette::white;

    Ref<Text> addRubyDialogCurrentRubyText;
    Ref<Button> addRubyDialog_VideoAds_Button;
    Ref<Button> addRubyDialog_FbShare_Button;
    Ref<Text> addRubyDialogFbShareIconText;

    void Open();
};

/// Asks for one to five stars, and sends those who give four or five on to the store.
class RateDialog : public Component {
public:
    /// How one screen words it.
    struct Wording {
        std::array<const char*, 5> analytics;  // by stars given
        const char* thanks;
        const char* thanksAndReview;
        float secondsToStore;
        Color RATE_STAR_UNRATED;
    };

    Wording wording;
    std::vector<Ref<Sprite>> stars;
    Ref<Text> rateDialogResponseText;
    Ref<Object> hint;  // in the response's place until a star is pressed

    void Open();
    /// The store opens even if the dialog is closed before then, so that wait is a sequence of the screen's.
    void Rate(int rating, Component& screen);

private:
    Sequence GoOnToStore();
};

}  // namespace shell
