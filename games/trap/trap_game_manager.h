// The game loop: which level is played, what a finish and a death do, and the way back to the game's menu.
#pragma once

#include <array>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "games/trap/end_sequence.h"
#include "games/trap/level_sets.h"
#include "games/trap/player/player_manager.h"
#include "games/trap/screens/ui_anchor.h"

namespace engine {
class Text;  // the files that use it include engine/render/text.h
}  // namespace engine

namespace trap {

/// On a button of the developers' level picker.
class TestLevelsData : public engine::Component {
public:
    CurrentControls controls = CurrentControls::normal;
    LevelSet world = LevelSet::classic;
    int levelNum = 0;
};

class TrapGameManager : public engine::Component {
public:
    static constexpr int characterCount = 6;
    // The keys of the furthest level index reached in each world.
    static constexpr const char* _savelevel = "savelevel1";
    static constexpr const char* _savelevelhard = "savelevelhard1";
    /// A screen point, under the world selection, where the message that the game needs the internet rises.
    static constexpr engine::Vec2 offlineMessagePlace{0, -312};
    static inline engine::Ref<TrapGameManager> instance;

    // Each child of a world is a level, and a level's child 0 is its start point.
    engine::Ref<engine::Object> classicWorldParent;
    engine::Ref<engine::Object> newWorldParent;
    engine::Ref<engine::Object> allLevels;  // the world that is played
    std::array<engine::Ref<engine::Object>, characterCount> characters;
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<EndSequence> endSequence;
    engine::Ref<engine::Object> canvas;
    engine::Ref<engine::Object> continueButton;
    engine::Ref<engine::Text> levelNumberText;
    engine::Ref<UIAnchor> oxygenBarImage;
    bool canPlay10LivesMode = true;
    bool editModeOn = false;  // play starts at once, on whichever level is active
    bool testModeOn = false;  // a level picker lies over the menu
    /// Stops sound and time while the app is paused.
    bool usePauseOverride = false;

    LevelSet currentWorld = LevelSet::classic;
    int currentLevel = 0;
    bool gameRunning = false;
    bool isGameOver = false;  // a death is being handled
    bool dontResetCamera = false;
    bool isWatchingAd = false;
    int noOfTimesDieBeforeWatchingAd = 0;

    engine::Object& player() const { return playerManager->object(); }
    bool IsAt(LevelSet world, int level) const { return currentWorld == world && currentLevel == level; }
    engine::Vec2 GetCharacterStartPos() const { return StartPoint(currentLevel).position(); }

    void OnClick10LivesMode();
    void OnClick1LifeMode();
    void SetActiveCharacter(int id);
    /// "classic", or anything else for the new world.
    void SetupGame(const std::string& type);
    void TestModePlayLevel(const engine::Object& pressedButton);

    void LoadNextLevel();
    void SetCurrentLevel(int levelNum);
    /// The submarine's dock adjoins the descent: shows the one in place of the other.
    void W1L78ShowNextLevel();
    void SelfDestruct() { endSequence->Begin(); }

    /// A death.
    void GameOveGameManager(float shakeDuration);
    void GameOverW2EndLevel();
    void RestartLevelAfterShowAds();
    void RestartAtSameLevel();
    void InterstitialNotAvailableRestartGame() { RestartAtSameLevel(); }
    /// The restart that a watched video earns.
    void ResetLevel();
    void RestartGameFromStart();

    void LeftButtonDown() { playerManager->LeftButtonDown(); }
    void LeftButtonUp() { playerManager->LeftButtonUp(); }
    void RightButtonDown() { playerManager->RightButtonDown(); }
    void RightButtonUp() { playerManager->RightButtonUp(); }
    void JumpButtonDown() { playerManager->JumpButtonDown(); }
    void JumpButtonUp() { playerManager->JumpButtonUp(); }
    void CrouchButtonDown() { playerManager->CrouchButtonDown(); }
    void CrouchButtonUp() { playerManager->CrouchButtonUp(); }

    /// Sets the reminders anew, so that they count from now.
    static void ScheduleCustom();
    static void CancelAll();
    void PauseOverride(bool pause);
    static void SetTimescaleToZero() { engine::Time::SetScale(0); }
    static void ResetGame();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused);

    engine::Object& StartPoint(int level) const { return allLevels->Child(level).Child(0); }
    void EnterWorld(LevelSet world, int level);
    int AdvanceProgress();
    void PrepareClassicLevel();
    void ResetWorld(LevelSet world, engine::Object& parent);
    engine::Sequence CallShowRate();
    static void ScheduleCustom(int seconds);

    engine::SequenceId rateTimer_ = engine::SequenceId::none;
    bool _isPaused = false;
    float scaleBeforePause_ = 1;
};

}  // namespace trap
