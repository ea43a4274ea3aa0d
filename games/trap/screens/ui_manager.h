// Switches the game's menus and prompts, and is what their buttons call.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {
class Button;  // the files that use it include engine/ui/button.h
class Text;    // the files that use it include engine/render/text.h
}  // namespace engine

namespace trap {

// A screen and a flag that says whether it is open. Show changes both together; calling SetActive
// on the object directly would leave the flag behind, and UIManager::OnFrame goes by the flag to
// decide what the back key does. The flag begins as false whatever the scene shows, so
// SetUpScreens calls Show on each record to bring the two into step.
struct ScreenRecord {
    engine::Ref<engine::Object> screen;
    bool isScreenOn = false;

    void Show(bool isOpen) { screen->SetActive(isScreenOn = isOpen); }
};

struct MainMenuScreen : ScreenRecord {
    engine::Ref<engine::Text> levelOfPlayerText;
    engine::Ref<engine::Text> totalExperienceGainedText;
    engine::Ref<engine::Text> bestStageUnlockedText;
};

/// The character selection.
struct StoreScreen : ScreenRecord {
    // Switched on separately when the store screen is opened from the main menu.
    engine::Ref<engine::Object> characterSelectionPanel;
};

// Marks for a switch that is off. SoundManager::OnFrame shows or hides them each frame from the
// saved settings, so changing them elsewhere does not last.
struct SettingsScreen : ScreenRecord {
    engine::Ref<engine::Object> soundOffGameobject;
    engine::Ref<engine::Object> musicOffGameobject;
};

struct GameOverScreen : ScreenRecord {
    // Chances for a whole run, not for each level: SetUpScreens restores them on the return to the
    // main menu.
    static constexpr int continues = 2;

    engine::Ref<engine::Object> mainMenuBtn;
    engine::Ref<engine::Button> continueButton;
    engine::Ref<engine::Text> remainingChancesText;
    int noOfChancesLeftToUseContinue = continues;
};

class UIManager : public engine::Component {
public:
    static constexpr const char* rateKey = "Rate";  // 1 once the prompt has been shown
    // Set on creation. TrapGameManager::OnCreate uses it in edit mode, so there this component has
    // to be created before that one.
    static inline engine::Ref<UIManager> _instance;

    MainMenuScreen mainMenuScreen;
    ScreenRecord quitMenuScreen;
    StoreScreen storeScreen;
    SettingsScreen settingsScreen;
    ScreenRecord mainGameplayScreen;
    ScreenRecord gamePauseScreen;
    ScreenRecord loadingScreen;
    GameOverScreen gameOverScreen;
    ScreenRecord gameCompleteScreen;
    // These objects, down to the commercial break panel, have no ScreenRecord, so no flag tells
    // whether they are open and the back key takes no account of them.
    engine::Ref<engine::Object> RateScreen;
    engine::Ref<engine::Object> worldSelectionScreen;
    engine::Ref<engine::Object> testUI;
    engine::Ref<engine::Object> whatsNewPanel;
    engine::Ref<engine::Object> commercialBreakPanel;
    engine::Ref<engine::Text> genericMessageText;
    int timeUsedContinue = 1;

    /// The main menu, and nothing else.
    void SetUpScreens();
    void ToggleMainMenuScreen(bool isOpen) { mainMenuScreen.Show(isOpen); }
    void ToggleQuitMenuScreen(bool isOpen) { quitMenuScreen.Show(isOpen); }
    void ToggleStoreScreen(bool isOpen) { storeScreen.Show(isOpen); }
    void ToggleSettingsMenuScreen(bool isOpen) { settingsScreen.Show(isOpen); }
    void TogglePauseScreen(bool isOpen) { gamePauseScreen.Show(isOpen); }
    void ToggleLoadingScreen(bool isOpen) { loadingScreen.Show(isOpen); }
    void ToggleGameOverScreen(bool isOpen) { gameOverScreen.Show(isOpen); }
    void ToggleGameCompleteUI(bool isOpen) { gameCompleteScreen.Show(isOpen); }
    void SetGameplayScreen(bool active) { mainGameplayScreen.Show(active); }
    // Takes no argument so that Delay can call it; StartGameOver and ReloadGame cancel it by its
    // name as a string.
    void ShowGameOverScreen() { ToggleGameOverScreen(true); }
    void ToggleCommericalBreakPanel(bool isOpen) { commercialBreakPanel->SetActive(isOpen); }
    void ToggleWorldSelectionScreen(bool isOpen) { worldSelectionScreen->SetActive(isOpen); }

    // The menus' buttons.
    void GoToMainGameplayScreenFromMainMenuScreen();
    void OnClickBackInWorldSelection();
    void StartGame();
    void ClickToTurnOnCharacterSelectionScreen();
    void ClickToTurnOffCharacterSelectionScreen();
    void ClickToTurnOnSettingsScreen();
    void ClickToTurnOffSettingsScreen();
    void ToggleSoundEffects();
    void ToggleMusic();
    void OnClickWhatsNewButton();
    void OnCloseWhatsNewPanel();
    void ClickOnDontQuitGame();
    void ClickOnYesQuitGame() { BackMM(); }
    void OnClickRateButton();
    void ClickToGoToTwitterPage();
    void ClickToGoToFacebookPage();
    void OnClickInstagramButton();
    /// To the hub.
    void BackMM();

    // During play.
    void ClickOnPauseButton();
    // Pauses without a click sound, for callers other than the button.
    void PauseGame();
    void ClickToUnPauseGame();
    // Sets the time scale to 1, not to what it was before the pause.
    void UnPauseGame();
    void ReloadGame();
    void CallRateScreen();
    void OnClickRateScreen();
    void NoRate();
    void StartGameOver();
    void ContinueByWatchingAd();

    void ShowAGenericMessage(const std::string& message);
    void HideGenericMessage();
    void UpdateStatsTextsOnUI();

private:
    void OnCreate() override { _instance = this; }
    // Not in OnCreate, because SetUpScreens reads TrapGameManager::instance, which is set in that
    // component's own OnCreate.
    void OnStart() override { SetUpScreens(); }
    void OnFrame() override;
};

}  // namespace trap
