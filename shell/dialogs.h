// The dialogs that more than one screen of the shell has.
#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/dialog.h"
#include "engine/ui/palette.h"

namespace shell {

/// Plays the click sound, and shows or hides the dialog.
void ClickAndShow(engine::Object& dialog, bool show);
/// Plays the click sound, and closes the dialog if it is in sight, else opens it: one that another dialog covers is
/// brought over that one.
void ClickAndToggle(engine::Dialog& dialog);

/// Tells how many rubies the player has.
class RubyDialog : public engine::Component {
public:
    static constexpr engine::Color XEM_VIDEO_TEXT_ACTIVE_COLOR = engine::palette::white;
    static constexpr engine::Color XEM_VIDEO_ICON_TEXT_ACTIVE_COLOR = engine::Rgb(0x31fff6);
    static constexpr engine::Color XEM_VIDEO_ICON_ACTIVE_COLOR = engine::palette::white;

    engine::Ref<engine::Text> addRubyDialogCurrentRubyText;
    engine::Ref<engine::Button> addRubyDialog_VideoAds_Button;
    engine::Ref<engine::Button> addRubyDialog_FbShare_Button;
    engine::Ref<engine::Text> addRubyDialogFbShareIconText;

    void Open();
};

/// Asks for one to five stars, and sends those who give four or five on to the store.
class RateDialog : public engine::Component {
public:
    /// How one screen words it.
    struct Wording {
        std::array<const char*, 5> analytics;  // by stars given
        const char* thanks;
        const char* thanksAndReview;
        float secondsToStore;
        engine::Color RATE_STAR_UNRATED;
    };

    Wording wording;
    std::vector<engine::Ref<engine::Sprite>> stars;
    engine::Ref<engine::Text> rateDialogResponseText;
    engine::Ref<engine::Object> hint;  // in the response's place until a star is pressed

    void Open();
    /// The store opens even if the dialog is closed before then, so that wait is a sequence of the screen's.
    void Rate(int rating, engine::Component& screen);

private:
    engine::Sequence GoOnToStore();
};

}  // namespace shell
