// The screen after a right answer: it explains, keeps the best streak, and now and then asks for a rating.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "shell/dialogs.h"

namespace shell {

class PassController : public engine::Component {
public:
    engine::Ref<engine::Text> explainText;
    engine::Ref<engine::Text> rubyText;
    engine::Ref<engine::Sprite> faceLogo;
    std::vector<engine::Image> sprites;
    engine::Ref<engine::Object> finishDialog;  // the pack is used up
    engine::Ref<RateDialog> rateDialog;

    void OnPlayContinueClick();
    void OnOtherPackageClick();
    void OnRateDialogStarClick(int stars) { rateDialog->Rate(stars, *this); }
    void OnRateDialogCloseClick();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    bool ShouldAskForRating() const;

    engine::Image ranLogo;  // this screen's face
    bool advanced_ = false;
    bool rateDialogOpened = false;
};

}  // namespace shell
