/*
 * Carries out what the menu buttons, the back key and the game manager ask of the screens. Menu
 * screens are exchanged in pairs through Swap, while pausing and the rate prompt also hold the
 * game by setting the time scale to 0 and must set it back to 1 on closing. The game-over screen
 * and the passing message run on named delays, which are cancelled by the same name before they
 * could act on a later state.
 */
#include "games/trap/screens/ui_manager.h"

#include <fmt/core.h>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/platform/analytics.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/links.h"
#include "engine/platform/prefs.h"
#include "engine/platform/settings.h"
#include "engine/render/text.h"
#include "engine/render/visual.h"
#include "engine/ui/button.h"
#include "games/trap/screens/game_stats_script.h"
#include "games/trap/screens/rewarded_continue.h"
#include "games/trap/sound_manager.h"
#include "games/trap/trap_game_manager.h"
#include "services/shared/back_to_hub.h"
#include "services/social/orvex_analytics_manager.h"
#include "services/social/store.h"

namespace trap {

using engine::Analytics;
using engine::CanvasGroup;
using engine::Input;
using engine::IsOnline;
using engine::Object;
using engine::OpenLink;
using engine::Prefs;
using engine::Setting;
using engine::Time;
using engine::Vec2;
using services::BackToHub;
using services::OpenStorePage;
using services::OrvexAnalyticsManager;

namespace {

constexpr float messageSeconds = 5;

void Click() {
    SoundManager::_instance->PlayNormalUIClickClip();
}

void Swap(ScreenRecord& shown, ScreenRecord& next) {
    shown.Show(false);
    next.Show(true);
    Click();
}

// Any saved value but "Yes" counts as off, so it flips to "Yes". The click comes after saving, so
// switching the sound effects off is silent and switching them on is heard. SoundManager reads the
// switches each frame, so nothing else has to be told.
void Flip(const char* key) {
    Prefs::SetString(key, SoundManager::IsOn(key) ? "No" : "Yes");
    Click();
}

}  // namespace

void UIManager::SetUpScreens() {
    timeUsedContinue = 1;
    gameOverScreen.noOfChancesLeftToUseContinue = GameOverScreen::continues;
    HideGenericMessage();
    // In edit mode TrapGameManager::OnCreate sets the menu and gameplay screens itself, and going
    // on from here would bring the menu back.
    if (TrapGameManager::instance->editModeOn) return;

    RateScreen->SetActive(false);
    ToggleCommericalBreakPanel(false);
    ToggleMainMenuScreen(true);
    for (ScreenRecord* record :
         std::initializer_list<ScreenRecord*>{&quitMenuScreen, &storeScreen, &settingsScreen, &mainGameplayScreen,
                                              &gamePauseScreen, &loadingScreen, &gameOverScreen, &gameCompleteScreen}) {
        record->Show(false);
    }
    storeScreen.characterSelectionPanel->SetActive(false);
}

void UIManager::OnFrame() {
    if (!Input::BackPressed()) return;
    // The two cases must exclude each other: Swap marks the quit screen as on, so a second plain
    // `if` would close it again in the same frame. On other screens the back key does nothing
    // here.
    if (mainMenuScreen.isScreenOn) {
        Swap(mainMenuScreen, quitMenuScreen);
    } else if (quitMenuScreen.isScreenOn) {
        ClickOnDontQuitGame();
    }
}

// The menus.

void UIManager::GoToMainGameplayScreenFromMainMenuScreen() {
    // Leads to the choice of a world; the gameplay screen itself comes on in StartGame.
    ToggleMainMenuScreen(false);
    ToggleWorldSelectionScreen(true);
    Click();
}

void UIManager::OnClickBackInWorldSelection() {
    ToggleMainMenuScreen(true);
    ToggleWorldSelectionScreen(false);
    Click();
}

// The caller has to set the current world first, because the music started here is chosen by it.
// TrapGameManager::EnterWorld does so.
void UIManager::StartGame() {
    ToggleMainMenuScreen(false);
    ToggleWorldSelectionScreen(false);
    SetGameplayScreen(true);
    SoundManager::_instance->PlayStartUIClickClip();
    SoundManager::_instance->StartPlayingMainMusic();
    TrapGameManager::instance->gameRunning = true;
    OrvexAnalyticsManager::_instance->TrackAnEvent("Start", "From Main Menu");
    if (TrapGameManager::instance->testModeOn) testUI->SetActive(false);
}

void UIManager::ClickToTurnOnCharacterSelectionScreen() {
    Swap(mainMenuScreen, storeScreen);
    storeScreen.characterSelectionPanel->SetActive(true);
}

void UIManager::ClickToTurnOffCharacterSelectionScreen() {
    Swap(storeScreen, mainMenuScreen);
}

void UIManager::ClickToTurnOnSettingsScreen() {
    Swap(mainMenuScreen, settingsScreen);
}

void UIManager::ClickToTurnOffSettingsScreen() {
    Swap(settingsScreen, mainMenuScreen);
}

void UIManager::ClickOnDontQuitGame() {
    Swap(quitMenuScreen, mainMenuScreen);
}

void UIManager::ToggleSoundEffects() {
    Flip(SoundManager::soundKey);
}

void UIManager::ToggleMusic() {
    Flip(SoundManager::musicKey);
}

void UIManager::OnClickWhatsNewButton() {
    whatsNewPanel->SetActive(true);
    Click();
}

void UIManager::OnCloseWhatsNewPanel() {
    whatsNewPanel->SetActive(false);
    Click();
}

void UIManager::OnClickRateButton() {
    Analytics::LogEvent("Rating", "percent", 1);
    OpenStorePage();
}

void UIManager::ClickToGoToTwitterPage() {
    OpenLink(Setting("twitterPage"));
}

void UIManager::ClickToGoToFacebookPage() {
    Analytics::LogEvent("Facebook");
    OpenLink(Setting("facebookPage"));
}

void UIManager::OnClickInstagramButton() {
    OpenLink(Setting("instagramPage"));
}

void UIManager::BackMM() {
    BackToHub();
}

// During play.

void UIManager::ClickOnPauseButton() {
    PauseGame();
    Click();
}

void UIManager::PauseGame() {
    Time::SetScale(0);
    TogglePauseScreen(true);
}

void UIManager::ClickToUnPauseGame() {
    UnPauseGame();
    Click();
}

void UIManager::UnPauseGame() {
    Time::SetScale(1);
    TogglePauseScreen(false);
}

void UIManager::ReloadGame() {
    // The restart can be asked for from the pause screen, where time stands still.
    Time::SetScale(1);
    // A death shortly before leaves this delay pending, and the game-over screen would then open
    // over the main menu.
    Cancel("ShowGameOverScreen");
    TrapGameManager::instance->RestartGameFromStart();
    Click();
}

void UIManager::CallRateScreen() {
    // The prompt is marked as shown when it opens, whatever the player answers, so it comes up
    // once. Being offline returns before the mark and leaves it for a later call.
    if (Prefs::GetInt(rateKey) == 1 || !IsOnline()) return;
    Time::SetScale(0);
    RateScreen->SetActive(true);
    Prefs::SetInt(rateKey, 1);
}

void UIManager::OnClickRateScreen() {
    // Closes the prompt and lets time run again before the store opens.
    NoRate();
    Analytics::LogEvent("Rating", "screen", "1");
    OpenStorePage();
}

void UIManager::NoRate() {
    Time::SetScale(1);
    RateScreen->SetActive(false);
    Click();
}

void UIManager::StartGameOver() {
    SetGameplayScreen(false);
    // A repeated call starts the one-second wait anew, so that one delay is pending and not two.
    Cancel("ShowGameOverScreen");
    Delay("ShowGameOverScreen", 1, &UIManager::ShowGameOverScreen);

    const int chances = gameOverScreen.noOfChancesLeftToUseContinue;
    gameOverScreen.remainingChancesText->text = fmt::format("[ {} Remaining ]", chances);
    // With no chances left the offer stays in view, but at half opacity and unpressable.
    gameOverScreen.continueButton->interactable = chances > 0;
    Object& offer = gameOverScreen.continueButton->object();
    offer.GetOrAdd<CanvasGroup>().alpha = chances > 0 ? 1 : 0.5f;

    // The menu button stands opposite the offer, or alone in the middle.
    const Vec2 place = offer.localPosition();
    // An offer at x = -150 puts the menu button at 150; a hidden offer puts it at 0. The offer
    // must therefore be shown or hidden before StartGameOver is called.
    gameOverScreen.mainMenuBtn->SetLocalPosition(Vec2{offer.activeSelf() ? -place.x : 0, place.y});
}

void UIManager::ContinueByWatchingAd() {
    // The loading screen stays up until HeyzapTest gets its answer: a finished video closes it and
    // restarts the level, and any other result brings the game-over screen back with a message.
    ToggleLoadingScreen(true);
    ToggleGameOverScreen(false);
    --gameOverScreen.noOfChancesLeftToUseContinue;
    HeyzapTest::instance->ShowRewardedVideo();
    TrapGameManager::instance->isWatchingAd = true;
}

// Texts.

void UIManager::ShowAGenericMessage(const std::string& message) {
    // Drops the timer of the message before. Without this, a message shown 3 s after another would
    // be wiped after 2 s instead of 5.
    HideGenericMessage();
    genericMessageText->object().SetActive(true);
    genericMessageText->text = message;
    Delay("HideGenericMessage", messageSeconds, &UIManager::HideGenericMessage);
}

void UIManager::HideGenericMessage() {
    Cancel("HideGenericMessage");
    genericMessageText->text.clear();
}

void UIManager::UpdateStatsTextsOnUI() {
    const GameStatsScript& stats = *GameStatsScript::_instance;
    mainMenuScreen.levelOfPlayerText->text = fmt::format("LV   {}", stats.levelOfPlayer);
    mainMenuScreen.totalExperienceGainedText->text = fmt::format("{}   EXP", stats.totalExperienceGained);
    mainMenuScreen.bestStageUnlockedText->text = fmt::format("BEST STAGE   {}", stats.bestStageUnlocked);
}

}  // namespace trap
