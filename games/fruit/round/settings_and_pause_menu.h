// The menu that slides in to pause a round, and again when the round is over.
#pragma once

#include "engine/animation/ease.h"
#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/text.h"
#include "engine/ui/slider.h"

namespace fruit {

class SettingsAndPauseMenu : public engine::Component {
public:
    enum class Label { pause, gameOver };

    static inline engine::Ref<SettingsAndPauseMenu> instance;

    engine::Ref<engine::Object> pauseMenu;      // the panel that slides
    engine::Ref<engine::Object> tintedColorBG;  // dims the round while the panel is in view
    engine::Ref<engine::Object> MenuBGTint;     // may be absent
    engine::Ref<engine::Object> pauselable;
    engine::Ref<engine::Object> gameoverlable;
    engine::Ref<engine::Slider> musicOnOffSlider;  // 0 is on
    engine::Ref<engine::AudioSource> MASource;     // the music

    bool ignoreGameTime = true;
    /// Slides between places that are measured from the screen's bottom left corner, instead of the two below.
    bool useScreenSizeCalculations = false;
    engine::Vec2 slideFromPosition{0};
    engine::Vec2 slideToPosition{0};
    engine::Ease slideCurve = engine::ease::Linear;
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

    engine::Ref<engine::Text> menuScoreField;
    engine::Ref<engine::Text> menuLevelField;
    float step = 0;            // 0 is out of view, 1 in view
    bool readyToMove = false;  // it is sliding in, or is in
    bool onlyMenuIsUp = false;
    bool theGameIsResetting = false;
};

}  // namespace fruit
