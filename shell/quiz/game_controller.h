// The question screen. It is built anew for each question. Its public operations are bound to the scene's buttons.
#pragma once

#include <list>

#include "engine/render/drawing.h"
#include "shell/dialogs.h"
#include "shell/hub/launchers.h"
#include "shell/quiz/question.h"
#include "shell/sounds.h"

namespace shell {

/// A "lượt ngu" is a wrong-answer turn.
class GameController : public Component {
public:
    static constexpr int turnPrice = 5;  // rubies
    static inline Ref<GameController> current;

    Ref<Text> questionText;
    Ref<Text> ans1Text, ans2Text, ans3Text, ans4Text;
    float answerSize = 34;  // design pixels, before the four are fitted together
    Ref<Text> packText;
    Ref<Text> rubyText;
    Ref<Text> luotNguText;
    Ref<Text> authText;
    Ref<Text> hoanThanhText;  // the streak
    Ref<Text> TopText;        // the best streak
    Ref<Sprite> faceLogo;
    std::vector<Image> sprites;
    Ref<Object> hetLuotNguDialog;  // out of turns
    Ref<Object> WarningTryVideoLateText;
    Ref<RubyDialog> addRubyDialog;
    Ref<Object> noticeDialog;
    Ref<Dialog> exitDialog;

    /// The answer of that number, from 1, was pressed and is wrong.
    Event<int> answeredWrongly;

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

    void PlayKimbaro() { Play(AdsAll::GameMBR); }
    void PlaySnake() { Play(AdsAll::GameSnake); }
    void PlayUnblockIt() { Play(AdsAll::GameUnlbock); }
    void PlayShotting2048() { Play(AdsAll::GameShooting2048); }
    void PlayRiseUp() { Play(AdsAll::GameRiseUp); }
    void PlayShottingBall() { Play(AdsAll::GameShootingBall); }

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

    static void Play(AdsAll::Game game);
    void Fill(Question& question);
    void Answer(int number);
    void ShowTurns(const char* caption);
    void Close(Object& dialog);
    void OfferTurnsIfOut();
    Sequence WarnOfNoVideo();
    Sequence SaveScreenshot(std::list<PngShot>::iterator shot);
    /// However much of it is left.
    void WriteScreenshot(std::list<PngShot>::iterator shot);

    Image ranLogo;              // this screen's face
    bool passed_ = false;       // the screen stays until the frame ends, and takes no more answers
    std::list<PngShot> shots_;  // under way, in the order they were asked for
};

}  // namespace shell
