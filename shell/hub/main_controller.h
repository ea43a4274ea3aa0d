// The main menu, which is also the hub of all the games. Its public operations are bound to the scene's buttons.
#pragma once

#include "shell/dialogs.h"
#include "shell/hub/launchers.h"
#include "shell/sounds.h"

namespace shell {

class MainController : public Component {
public:
    Ref<Sprite> logoIcon;
    std::vector<Image> faceIcons;
    Ref<Text> rubyText;
    Ref<Sprite> soundImage;
    Image soundOnSpr;
    Image soundOffSpr;
    Ref<RubyDialog> addRubyDialog;
    Ref<RateDialog> rateDialog;
    Ref<Object> noticeDialog;
    Ref<Dialog> exitDialog;
    Ref<Object> curtain;  // hides the menu while it waits on a screen that has been turned upright

    void OnPlayButtonClick();
    void PlayKimbaro() { Play(AdsAll::GameMBR); }
    void PlaySnake() { Play(AdsAll::GameSnake); }
    void PlayUnblockIt() { Play(AdsAll::GameUnlbock); }
    void PlayShotting2048() { Play(AdsAll::GameShooting2048); }
    void PlayShottingBall() { Play(AdsAll::GameShootingBall); }
    void PlayRiseUp() { Start(PlayAfterWait(AdsAll::GameRiseUp)); }
    void PlayHero() { Play(AdsAll::GameHero); }
    void PlayTrap() { Play(AdsAll::GameTrap); }
    void PlayCandy() { Play(AdsAll::GameCandy); }
    void PlayTank() { Play(AdsAll::GameTank); }
    void PlayFruit() { Play(AdsAll::GameFRuit); }

    void OnAddRubyButtonClick() { addRubyDialog->Open(); }
    void OnAddRubyDialogCloseClick() { ClickAndShow(addRubyDialog->object(), false); }
    void OnNoticeDialogCloseClick() { ClickAndShow(*noticeDialog, false); }

    void OnVoteButtonClick();
    void OnRateDialogStarClick(int stars) { rateDialog->Rate(stars, *this); }
    void OnRateDialogCloseClick() { ClickAndShow(rateDialog->object(), false); }

    // Neither button of the exit dialog leaves the app.
    void OnBackButtonClick() { ClickAndToggle(*exitDialog); }
    void OnExitDialogThoatButtonClick() { ClickAndShow(exitDialog->object(), false); }
    void OnExitDialogCancelButtonClick() { ClickAndShow(exitDialog->object(), false); }

    void OnSoundButtonClick();
    void ShowLeaderBoard();
    void LikePage();
    void GoToStore();
    void OnUpgrateDialogUpgradeClick();
    /// A hidden switch: its fifth press loads the scene "black".
    void ChangeBlackScreen();

    // These only click.
    void OnAddRubyDialogVideoAdsClick() { SoundSingleton::PlayClickSound(); }
    void OnAddRubyDialogShareFbClick() { SoundSingleton::PlayClickSound(); }
    void OnRankButtonClick() { SoundSingleton::PlayClickSound(); }
    void OnAddQuestionButtonClick() { SoundSingleton::PlayClickSound(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    static void Play(AdsAll::Game game);
    Sequence PlayAfterWait(AdsAll::Game game);
    Sequence CycleFaces();
    void ShowSoundIcon();

    Image faceSeleceted;
    int temmm = 0;  // presses of the hidden switch
};

}  // namespace shell
