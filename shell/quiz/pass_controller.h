// The screen after a right answer: it explains, keeps the best streak, and now and then asks for a rating.
#pragma once

#include "shell/dialogs.h"

namespace shell {

class PassController : public Component {
public:
    Ref<Text> explainText;
    Ref<Text> rubyText;
    Ref<Sprite> faceLogo;
    std::vector<Image> sprites;
    Ref<Object> finishDialog;  // the pack is used up
    Ref<RateDialog> rateDialog;

    void OnPlayContinueClick();
    void OnOtherPackageClick();
    void OnRateDialogStarClick(int stars) { rateDialog->Rate(stars, *this); }
    void OnRateDialogCloseClick();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    bool ShouldAskForRating() const;

    Image ranLogo;  // this screen's face
    bool advanced_ = false;
    bool rateDialogOpened = false;
};

}  // namespace shell
