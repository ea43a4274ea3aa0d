// The question screen. It is built anew for each question. Its public operations are bound to the scene's buttons.
#pragma once

#include <list>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/render/drawing.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/ui/dialog.h"
#include "services/ads/ads_all.h"
#include "shell/dialogs.h"
#include "shell/hub/launchers.h"
#include "shell/quiz/question.h"
#include "shell/sounds.h"

namespace shell {

/// A "lượt ngu" is a wrong-answer turn.
class GameController : public engine::Component {
public:
    static constexpr int turnPrice = 5;  // rubies
    static inline engine::Ref<GameController> current;

    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::Text> ans1Text, ans2Text, ans3Text, ans4Text;
    float answerSize = 34;  // design pixels, before the four are fitted together
    engine::Ref<engine::Text> packText;
    engine::Ref<engine::Text> rubyText;
    engine::Ref<engine::Text> luotNguText;
    engine::Ref<engine::Text> authText;
    engine::Ref<engine::Text> hoanThanhText;  // the streak
    engine::Ref<engine::Text> TopText;        // the best streak
    engine::Ref<engine::Sprite> faceLogo;
    std::vector<engine::Image> sprites;
    engine::Ref<engine::Object> hetLuotNguDialog;  // out of turns
    engine::Ref<engine::Object> WarningTryVideoLateText;
    engine::Ref<RubyDialog> addRubyDialog;
    engine::Ref<engine::Object> noticeDialog;
    engine::Ref<engine::Dialog> exitDialog;

    /// The answer of that number, from 1, was pressed and is wrong.
    engine::Event<int> answeredWrongly;

    /// Gives the turn that a video has earned, whether or not the screen is still there.
    static void RewardVideo();
    void FinishVideo();

    void Ans1Click() { Answer(1); }
    void Ans2Click() { Answer(2); }
    void Ans3Click() { Answer(3); }
    void Ans4Click() { Answer(4); }

    // Out of turns: one for rubies, one for a video, or the pack again.
    void OnAddLuotChoiRubyClick();
    void OnAddLuotChoiVideoAdsClick();
    void OnHetLuotNguDialogReplayButtonClick();

    void OnThemRubyButtonClick() { addRubyDialog->Open(); }
    void OnAddRubyDialogCloseClick() { Close(addRubyDialog->object()); }
    void OnNoticeDialogCloseClick() { Close(*noticeDialog); }
    /// "Quiz your friends": takes a screenshot.
    void OnDoBanBeButtonClick();

    void OnBackButtonClick() { ClickAndToggle(*exitDialog); }
    void OnExitDialogThoatButtonClick();
    void OnExitDialogCancelButtonClick() { ClickAndShow(exitDialog->object(), false); }

    void PlayKimbaro() { Play(services::AdsAll::GameMBR); }
    void PlaySnake() { Play(services::AdsAll::GameSnake); }
    void PlayUnblockIt() { Play(services::AdsAll::GameUnlbock); }
    void PlayShotting2048() { Play(services::AdsAll::GameShooting2048); }
    void PlayRiseUp() { Play(services::AdsAll::GameRiseUp); }
    void PlayShottingBall() { Play(services::AdsAll::GameShootingBall); }

    // These only click.
    void OnAddRubyDialogVideoAdsClick() { SoundSingleton::PlayClickSound(); }
    void OnAddRubyDialogShareFBClick() { SoundSingleton::PlayClickSound(); }
    void OnThemCauHoiButtonClick() { SoundSingleton::PlayClickSound(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    /// The screenshots that have been taken are finished at once when the screen goes.
    void OnDisable() override;

    static void Play(services::AdsAll::Game game);
    void Fill(Question& question);
    void Answer(int number);
    void ShowTurns(const char* caption);
    void Close(engine::Object& dialog);
    void OfferTurnsIfOut();
    engine::Sequence WarnOfNoVideo();
    engine::Sequence SaveScreenshot(std::list<engine::PngShot>::iterator shot);
    /// However much of it is left.
    void WriteScreenshot(std::list<engine::PngShot>::iterator shot);

    engine::Image ranLogo;              // this screen's face
    bool passed_ = false;               // the screen stays until the frame ends, and takes no more answers
    std::list<engine::PngShot> shots_;  // under way, in the order they were asked for
};

}  // namespace shell
