// The menu that slides in to pause a round, and again when the round is over.
#pragma once

#include "games/fruit/common.h"

namespace fruit {

class SettingsAndPauseMenu : public Component {
public:
    enum class Label { pause, gameOver };

    static inline Ref<SettingsAndPauseMenu> instance;

    Ref<Object> pauseMenu;      // the panel that slides
    Ref<Object> tintedColorBG;  // dims the round while the panel is in view
    Ref<Object> MenuBGTint;     // may be absent
    Ref<Object> pauselable;
    Ref<Object> gameoverlable;
    Ref<Slider> musicOnOffSlider;  // 0 is on
    Ref<AudioSource> MASource;     // the music

    bool ignoreGameTime = true;
    /// Slides between places that are measured from the screen's bottom left corner, instead of the two below.
    bool useScreenSizeCalculations = false;
    Vec2 slideFromPosition{0};
    Vec2 slideToPosition{0};
    Ease slideCurve = ease::Linear;
    float moveSpeed = 1;  // slides a second

    bool isPaused = false;

    void ShowLabel(Label label);
    bool IsGameOver() const { return gameoverlable->activeSelf(); }

    /// As a round ends: the game-over label shows, and from now on nothing pauses the finished round.
    void EndOfRound();
    /// Soon after: the menu comes in, and the game goes on behind it.
    void CallMenuOnly();
    void CallPauseAndMenu();
    /// Pauses, or resumes.
    void PauseGame();

    void MuteAudio();
    void FaderReloadLevel();
    void FaderLoadMainMenu();
    /// Opens the store page.
    void FaderExitApplication();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void SetupAudio();
    void UpdateUIText();
    void MoveMenuWhenReady();
    void SlideMenuIntoView(float distance);
    void SlideMenuOutOfView(float distance);
    void LeaveRound();
    void TheGameIsResetting();
    void TheGameIsDoneResetting();

    Ref<Text> menuScoreField;
    Ref<Text> menuLevelField;
    float step = 0;            // 0 is out of view, 1 in view
    bool readyToMove = false;  // it is sliding in, or is in
    bool onlyMenuIsUp = false;
    bool theGameIsResetting = false;
};

}  // namespace fruit
