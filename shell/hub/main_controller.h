// The main menu, which is also the hub of all the games. Its public operations are bound to the scene's buttons.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/ui/dialog.h"
#include "services/ads/ads_all.h"
#include "shell/dialogs.h"
#include "shell/hub/launchers.h"
#include "shell/sounds.h"

namespace shell {

class MainController : public engine::Component {
public:
    engine::Ref<engine::Sprite> logoIcon;
    std::vector<engine::Image> faceIcons;
    engine::Ref<engine::Text> rubyText;
    engine::Ref<engine::Sprite> soundImage;
    engine::Image soundOnSpr;
    engine::Image soundOffSpr;
    engine::Ref<RubyDialog> addRubyDialog;
    engine::Ref<RateDialog> rateDialog;
    engine::Ref<engine::Object> noticeDialog;
    engine::Ref<engine::Dialog> exitDialog;
    engine::Ref<engine::Object> curtain;  // hides the menu while it waits on a screen that has been turned upright

    void OnPlayButtonClick();
    void PlayKimbaro() { Play(services::AdsAll::GameMBR); }
    void PlaySnake() { Play(services::AdsAll::GameSnake); }
    void PlayUnblockIt() { Play(services::AdsAll::GameUnlbock); }
    void PlayShotting2048() { Play(services::AdsAll::GameShooting2048); }
    void PlayShottingBall() { Play(services::AdsAll::GameShootingBall); }
    void PlayRiseUp() { Start(PlayAfterWait(services::AdsAll::GameRiseUp)); }
    void PlayHero() { Play(services::AdsAll::GameHero); }
    void PlayTrap() { Play(services::AdsAll::GameTrap); }
    void PlayCandy() { Play(services::AdsAll::GameCandy); }
    void PlayTank() { Play(services::AdsAll::GameTank); }
    void PlayFruit() { Play(services::AdsAll::GameFRuit); }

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

    static void Play(services::AdsAll::Game game);
    engine::Sequence PlayAfterWait(services::AdsAll::Game game);
    engine::Sequence CycleFaces();
    void ShowSoundIcon();

    engine::Image faceSeleceted;
    int temmm = 0;  // presses of the hidden switch
};

}  // namespace shell
