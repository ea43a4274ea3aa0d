// The rules round the levels: progress, deaths, menus, prompts and the end room.
#include "engine/audio/audio.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/app_pause.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/render/drawing.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "games/trap/helpers.h"
#include "games/trap/level_sets.h"
#include "games/trap/scenes/scenes.h"
#include "games/trap/screens/lives_manager.h"
#include "games/trap/screens/rewarded_continue.h"
#include "games/trap/screens/scroll_snap_rect.h"
#include "games/trap/screens/ui_manager.h"
#include "tests/games/trap/trap_test.h"

namespace {

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
constexpr trap::LevelSet classic = trap::LevelSet::classic;

class TrapGame : public TrapTest {
protected:
    // The pause lets the menus settle before the next tap or check.
    void Choose(const std::string& button) {
        Tap(button);
        Wait(0.4f);
    }
};

TEST_F(TrapGame, AFinishSavesProgressAndAsksForARatingOnce) {
    OpenTrap();
    JumpToLevel(classic, 2);
    // Levels are counted from 0 in the saved values and from 1 on the screen, so index 3 is shown
    // as 4.
    EXPECT_EQ(Prefs::GetInt("savelevel1"), 2);
    ASSERT_TRUE(Wins(classic));
    EXPECT_EQ(Prefs::GetInt("savelevel1"), 3);
    EXPECT_EQ(Prefs::GetInt("LevelOfPlayer"), 3);
    EXPECT_EQ(TextOf("LevelNumber"), "4");
    EXPECT_THAT(Take("notify"), Contains(HasSubstr("459200")));
    // The prompt comes a second after the finish and stops the game's time.
    Wait(1.5f);
    EXPECT_EQ(Time::Scale(), 0);

    // The prompt lies over all, and nothing under it hears a touch or a key.
    const Vec2 pause = harness::TouchPoint(*FindNamed("ClickOnPauseButton"));
    // The topmost widget at the pause button must belong to the prompt, which is why the tap below
    // opens nothing.
    EXPECT_TRUE(Ui::WidgetAt(pause)->object().IsWithin(*FindNamed("RateScreen")));
    Tap("ClickOnPauseButton");
    EXPECT_FALSE(Shows("PauseScreen"));
    const float x = Place().x;
    // The key goes down under the prompt and is still held when the prompt closes. Even then the
    // player must not start to run.
    input.Key("D", true);
    Wait(0.1f);
    Choose("NoRate");
    EXPECT_EQ(Place().x, x);
    input.Key("D", false);

    // Once answered, the prompt does not come back, even when it is called for directly.
    trap::UIManager::_instance->CallRateScreen();
    EXPECT_FALSE(Shows("RateScreen"));
}

TEST_F(TrapGame, LeavingForTheMenuWithinTheSecondAfterAFinishCallsOffTheRatePrompt) {
    OpenTrap();
    JumpToLevel(classic, 2);
    ASSERT_TRUE(Wins(classic));  // the rate prompt is due a second later
    Tap("ClickOnPauseButton");
    Tap("ReloadGame");
    // Longer than the second after which the prompt was due. Had it come up over the menu, time
    // would also have stopped.
    Wait(1.5f);
    EXPECT_TRUE(Shows("MainMenuScreen"));
    EXPECT_FALSE(Shows("RateScreen"));
    EXPECT_EQ(Time::Scale(), 1);

    // Starting again must not bring back the prompt that was called off.
    StartWorld(classic);
    Wait(1.5f);
    EXPECT_FALSE(Shows("RateScreen"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Prefs::GetInt("Rate"), 0) << "so that a later finish asks";
}

TEST_F(TrapGame, EveryPromptLiesOverTheMenusAndKeepsTouchesFromThem) {
    OpenTrap();
    // Opens the world selection, which has the button that the touches below aim at.
    Choose("OnClick1LifeMode");
    const trap::UIManager& ui = *trap::UIManager::_instance;
    for (const Ref<Object>& prompt : {ui.gamePauseScreen.screen, ui.RateScreen, ui.gameOverScreen.screen,
                                      ui.gameCompleteScreen.screen, ui.loadingScreen.screen}) {
        SCOPED_TRACE(prompt->name);
        // The prompts are switched on directly and one at a time, so that each has to cover the
        // button by itself.
        prompt->SetActive(true);
        const Vec2 classicButton = harness::TouchPoint(*FindNamed("SetupGame:classic"));
        EXPECT_TRUE(Ui::WidgetAt(classicButton)->object().IsWithin(*prompt));
        Tap("SetupGame:classic");
        EXPECT_FALSE(Game().gameRunning);
        prompt->SetActive(false);
    }
}

TEST_F(TrapGame, StoredValuesOutOfRangeAreClamped) {
    OpenHub();
    // Set before the game is opened, which is when the choice is read.
    Prefs::SetInt("SelectedCharacter", 99);
    OpenAt(classic, 1'000'000);
    // Indices count from 0: the last classic level is 12, and Character6 is the character with
    // index 5.
    EXPECT_EQ(Game().currentLevel, 12);
    EXPECT_EQ(Game().player().name, "Character6");
}

TEST_F(TrapGame, NoWorldStartsOfflineAndTheMessageHidesNoWorld) {
    options.settings = {"network=offline"};
    OpenTrap();
    StartWorld(classic);
    EXPECT_FALSE(Game().gameRunning);
    const std::vector<Object*> messages = FindObjects([](const Object& object) {
        const Ref<Text> text = object.Get<Text>();
        return text && text->text == "Connect internet to load level!";
    });
    ASSERT_EQ(messages.size(), 1u);
    const Rect panel = ScreenArea(*FindNamed("WorldSelectionScreen")->Find("Panel"));
    // Six looks over two and a half seconds, since the message may move after it appears.
    for (int look = 0; look < 6; ++look, Wait(0.5f)) {
        const Rect message = ScreenArea(*messages[0]);
        EXPECT_FALSE(message.Overlaps(panel)) << look * 0.5f << " s";
        // A rectangle lies within the screen when two opposite corners do.
        EXPECT_TRUE(Screen::Bounds().Contains(message.min) && Screen::Bounds().Contains(message.max));
    }
}

TEST_F(TrapGame, TheMenusLeadEverywhereAndBackToTheHub) {
    OpenTrap();
    EXPECT_EQ(TextOf("LevelOfPlayer"), "LV   1");
    for (const char* button :
         {"ClickToTurnOnCharacterSelectionScreen", "SelectACharacter:2", "ClickToTurnOffCharacterSelectionScreen",
          "ClickToTurnOnSettingsScreen", "ToggleMusic", "ClickToTurnOffSettingsScreen", "OnClickWhatsNewButton"})
        Choose(button);
    // The button's 2 counts from 0, which makes it the third character.
    EXPECT_EQ(Game().player().name, "Character3");
    const Button& characters = *FindNamed("ClickToTurnOnCharacterSelectionScreen")->Get<Button>();
    EXPECT_EQ(characters.icon->image, trap::Portrait(2)) << "the menu shows the one chosen";
    EXPECT_EQ(Prefs::GetString("IsMusicOn"), "No");
    // A quick drag to the left turns to the next page, which has index 1.
    Drag({80, 0}, {-80, 0}, 0.1f);
    EXPECT_EQ(Game().canvas->GetBelow<trap::ScrollSnapRect>()->currentPage(), 1);
    Choose("OnCloseWhatsNewPanel");
    // The first visit opens the world selection and has to be closed again; the second opens
    // nothing, so there is nothing to go back from.
    for (int visit = 0; visit < 2; ++visit) {
        Choose("OnClick10LivesMode");
        EXPECT_EQ(Shows("WorldSelectionScreen"), visit == 0) << "the mode serves once";
        if (visit == 0) Choose("OnClickBackInWorldSelection");
    }
    PressKey("Escape");
    Wait(0.4f);
    Choose("ClickOnYesQuitGame");
    ASSERT_EQ(SceneName(), "MainScene");
    // After a trip to the hub the game must open again and be playable to the end of a level.
    Choose("PlayTrap");
    StartWorld(classic);
    EXPECT_TRUE(Wins(classic));
}

TEST_F(TrapGame, TwoFingersRunAndJumpAndAShortPressJumpsLower) {
    OpenAt(classic, 0);
    const Vec2 start = Place();
    // The finger at the lower left runs and the one at the lower right jumps, both held at once.
    Input::Feed(TouchDown{0, {-430, -286}});
    Input::Feed(TouchDown{1, {560, -286}});
    Wait(0.35f);
    // Running goes at 2.2 a second, so 0.35 s make 0.77.
    EXPECT_NEAR(Place().x - start.x, 2.2f * 0.35f, 0.05f);
    EXPECT_GT(Place().y - start.y, 0.8f);
    Input::Feed(TouchUp{0});
    Input::Feed(TouchUp{1});
    // Time to land, so that the next press starts from the ground.
    Wait(1);

    PressKey("Space");
    // A negative speed means that the top of the jump has just been passed. A short press reaches
    // 0.6 at most, where the held one passed 0.8.
    ASSERT_TRUE(WaitUntil([] { return Player().rb->velocity.y < 0; }));
    EXPECT_NEAR(Place().y - start.y, 0.45f, 0.15f);
}

/// The ground's rays and the late-jump grace last a moment after take-off: a press in that moment is no second jump.
/// (A press held until the landing jumps again there, as it should.)
TEST_F(TrapGame, APressJustAfterAJumpLiftsItNoHigherThanOneJump) {
    // Opens the level afresh for each try and returns the greatest height over the ground before
    // the first fall.
    const auto rise = [this](const std::string& presses) {
        OpenAt(classic, 0);
        Wait(0.5f);
        const float ground = Place().y;
        float top = ground;
        bool falling = false;
        onFrame = [&] {
            // Once falling, it stays so. Otherwise a new jump after landing, with the key still
            // held, would add to the height.
            falling = falling || Player().rb->velocity.y < 0;
            if (!falling) top = std::max(top, Place().y);
        };
        Follow(presses + "wait 1");
        // The function refers to variables of this call, so it must be taken away before they go.
        onFrame = {};
        return top - ground;
    };
    // The height of one full jump is the measure for the double presses below.
    const float once = rise("hold Up 0.9;");
    EXPECT_GT(once, 0.8f);
    for (const float gap : {0.02f, 0.05f, 0.08f, 0.12f}) {
        EXPECT_LE(rise(fmt::format("hold Up 0.03; wait {}; hold Up 0.9;", gap)), once) << gap << " s apart";
    }
}

TEST_F(TrapGame, ADeathOnTheThresholdOfTheDescentGoesBackToTheDock) {
    OpenAt(classic, trap::levels::submarineDock);
    // Winning at the dock leads into the descent, and the next line dies right at its start.
    ASSERT_TRUE(Wins(classic));
    Follow("hover 3 2");
    ASSERT_TRUE(Player().dead);
    AwaitRestart();
    EXPECT_EQ(Game().currentLevel, trap::levels::submarineDock);
    EXPECT_EQ(Player().currentControls, trap::CurrentControls::underWater);
    // The first win leaves the dock again and the second finishes the descent, so the restart has
    // left both playable.
    EXPECT_TRUE(Wins(classic) && Wins(classic));
}

TEST_F(TrapGame, ElevenDeathsEmptyTheRowOfTenAndTheRowOfTwentyNeverShows) {
    OpenHub();
    Prefs::SetInt("SelectedCharacter", 5);
    OpenAt(classic, 0);
    const trap::LivesManager& lives = *trap::LivesManager::instance;
    const auto icons = [&lives](const Ref<Object>& bar) { return bar->GetAllBelow<Sprite>(); };
    EXPECT_EQ(icons(lives.liveBarParent10).size(), 10);
    // Both rows show the chosen character, although only the row of ten is in use.
    for (const Ref<Object>& bar : {lives.liveBarParent10, lives.livesBarParent20})
        for (const Sprite* icon : icons(bar)) EXPECT_EQ(icon->image, lives.characterSprites[5]);
    for (int death = 0; death < 11; ++death) {
        // The naive route through the first level ends in one of its traps.
        Follow(RoutesOf(classic)[0].naive);
        ASSERT_TRUE(Player().dead);
        AwaitRestart();
    }
    // Ten lives less eleven deaths.
    EXPECT_EQ(lives.currentLives, -1);
    EXPECT_FALSE(Shows("Life") || Shows("Lives20"));
    EXPECT_EQ(Game().currentLevel, 0) << "running out ends nothing";
}

TEST_F(TrapGame, ThePausePromptShowsTheCharacterThatIsPlayed) {
    OpenHub();
    Prefs::SetInt("SelectedCharacter", 4);
    OpenAt(classic, 0);
    Choose("ClickOnPauseButton");
    std::vector<const Sprite*> faces;
    for (const Object* object : harness::ActiveObjects())
        if (object->name == "Picture") faces.push_back(object->Get<Sprite>().get());
    // Only the face of the chosen character may be active, not those of the others beside it.
    ASSERT_EQ(faces.size(), 1);
    EXPECT_EQ(faces[0]->image, trap::Portrait(4));
}

TEST_F(TrapGame, TheAirBarShowsWhatItIsWhereverThePlayerIsAndWarnsAsItEmpties) {
    OpenAt(classic, 5);
    Object& bar = *FindNamed("OxygenBar");
    const Sprite& air = *bar.Find("Air/Bar")->Get<Sprite>();
    ASSERT_TRUE(Shows("AirIcon"));
    // The icon, the frame and the bar are joined into one rectangle, which must lie wholly on the
    // screen.
    const auto isWhole = [&bar] {
        Rect area = ScreenArea(*bar.Find("AirIcon"));
        for (const char* part : {"Air", "Air/Bar"}) area = area.Union(ScreenArea(*bar.Find(part)));
        return Screen::Bounds().Contains(area.min) && Screen::Bounds().Contains(area.max);
    };
    // How light the bar is drawn near its right end, which is empty once the air is low: red, green and blue added up.
    const auto lightnessOfItsEnd = [&bar] {
        const Picture screen = CaptureScreen();
        const Rect area = ScreenArea(*bar.Find("Air")), bounds = Screen::Bounds();
        // Pixels for each unit of the screen's area, to turn a place in the scene into one in the
        // picture.
        const Vec2 scale = Vec2{screen.size} / bounds.size();
        const Pixel pixel =
            screen.At(static_cast<int>((glm::mix(area.min.x, area.max.x, 0.85f) - bounds.min.x) * scale.x),
                      static_cast<int>((bounds.max.y - area.centre().y) * scale.y));
        return pixel.r + pixel.g + pixel.b;
    };
    // Each starts at the other's extreme, 765 and 0, so the first frame sets both.
    int darkestEnd = 3 * 255, lightestEnd = 0;
    // Watches 40 frames and tells whether the bar both grew and flashed in that time. Along the
    // way it checks that the bar stays on the screen at its largest.
    const auto throbs = [&, this](bool watchTheEnd) {
        float largest = 1, brightest = 0;
        for (int frame = 0; frame < 40; ++frame, Frames(1)) {
            largest = std::max(largest, bar.localScale().x);
            brightest = std::max(brightest, air.flash);
            // The end is looked at only when the air is low. With a full bar that spot would be
            // air and not the empty part.
            if (watchTheEnd) {
                const int lightness = lightnessOfItsEnd();
                darkestEnd = std::min(darkestEnd, lightness);
                lightestEnd = std::max(lightestEnd, lightness);
            }
            EXPECT_TRUE(isWhole()) << "at the screen's edge";
        }
        return largest > 1.05f && brightest > 0.2f;
    };

    EXPECT_FALSE(throbs(false)) << "with air to spare";
    // Blue while there is air to spare and red when it runs low, as checked again below.
    EXPECT_GT(air.color.b, air.color.r);
    Wait(7.5f);
    // Below 0.3 the spot at 0.85 is well inside the empty part.
    EXPECT_LT(air.fill, 0.3f);
    EXPECT_TRUE(throbs(true)) << "with seconds left";
    EXPECT_GT(air.color.r, air.color.b);
    // The empty part may change by less than 30 out of 765 while the air throbs.
    EXPECT_LT(lightestEnd - darkestEnd, 30) << "the empty part lights up as if it were full";
}

TEST_F(TrapGame, AirRunsOutAndCostsOneLife) {
    OpenAt(classic, 5);
    // The air lasts about 11 s: the player still lives at 10.8 and is dead by 11.2.
    Wait(10.8f);
    EXPECT_FALSE(Player().dead);
    Wait(0.4f);
    EXPECT_TRUE(Player().dead);
    AwaitRestart();
    // One life gone of ten, so running out of air counts as a single death.
    EXPECT_EQ(trap::LivesManager::instance->currentLives, 9);
}

TEST_F(TrapGame, TheEndRoomDestroysItselfAndIsWholeAgainAfterADeath) {
    OpenAt(classic, 12);
    Follow("run -0.9; jump 0; wait 4");
    ASSERT_TRUE(Player().dead);
    AwaitRestart();
    // The blocks destroyed before the death must be back, or the second visit would start with a
    // room half gone.
    EXPECT_EQ(Game().endSequence->numDestroyedBlocks, 0);
    Follow("run -0.9; jump 0; run 1.05; wait 10; wait 10");
    EXPECT_EQ(TextOf("EndText"), trap::EndSequence::finalText);
    Follow("run 0.7; jump -0.8; run -3.5; wait 0.5");
    // Leaves time for a restart to show itself, if the death had set one off.
    Wait(3);
    EXPECT_TRUE(Shows("MainMenuScreen"));
    EXPECT_FALSE(Shows("GameplayScreen")) << "the death on the way out must not restart play";
}

TEST_F(TrapGame, TheLastFlagEndsTheGameAndEachVideoIsAnsweredOnce) {
    // Index 18 is the new world's last level, so its flag leads to the end of the game and not to
    // another level.
    OpenAt(trap::LevelSet::newWorld, 18);
    Follow("run 0.2; jump 1.8; run 2");
    Wait(1.5f);
    ASSERT_TRUE(Shows("GameOverScreen"));
    EXPECT_FALSE(Shows("ContinueByWatchingAd"));
    // With no video on offer the menu button stands alone, in the middle.
    EXPECT_EQ(trap::UIManager::_instance->gameOverScreen.mainMenuBtn->localPosition().x, 0);

    trap::UIManager::_instance->ContinueByWatchingAd();
    // Asks for the result while the video is still open.
    trap::HeyzapTest::instance->CheckIfAnyCallBacksReceived();
    EXPECT_THAT(TextOf("GenericMessage"), HasSubstr("Sorry")) << "an unanswered request counts as no video";
    trap::UIManager::_instance->HideGenericMessage();
    Wait(0.5f);
    Choose("CloseAd");
    EXPECT_THAT(TextOf("GenericMessage"), HasSubstr("Sorry"));
    EXPECT_TRUE(Shows("GameOverScreen"));
    trap::UIManager::_instance->HideGenericMessage();
    // The request has been answered by now, so asking again must bring no second message.
    trap::HeyzapTest::instance->CheckIfAnyCallBacksReceived();
    EXPECT_EQ(TextOf("GenericMessage"), "");

    Wait(5);  // for the next video to load
    trap::UIManager::_instance->ContinueByWatchingAd();
    // This time the video runs to its end, and play goes on with a living player.
    Wait(7);
    EXPECT_FALSE(Player().dead);
    EXPECT_FALSE(Shows("GameOverScreen") || Shows("LoadingScreen"));

    // The same moves reach the flag once more, so the player was set back to the same start.
    Follow("run 0.2; jump 1.8; run 2");
    Wait(1.5f);
    Choose("ReloadGame");
    EXPECT_TRUE(Shows("MainMenuScreen"));
}

TEST_F(TrapGame, ThePauseOverrideStopsSoundAndTimeWhileTheAppIsPausedAndKeepsAPausedGamePaused) {
    OpenAt(classic, 1);
    for (const bool minimised : {true, false}) {
        // Sets the state of a minimised app directly, without a real window.
        RunState<AppPause>().minimised = minimised;
        Wait(0.1f);
        EXPECT_EQ(Time::Scale(), minimised ? 0 : 1);
        EXPECT_EQ(ListenerVolume(), minimised ? 0 : 1);
    }
    Choose("ClickOnPauseButton");
    // The app goes away and comes back while the game's own pause is on. Sound returns, but time
    // must stand still until the player ends the pause.
    for (const bool minimised : {true, false}) {
        RunState<AppPause>().minimised = minimised;
        Wait(0.1f);
    }
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(ListenerVolume(), 1);
    Choose("ClickToUnPauseGame");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TrapGame, SurvivesTheMonkey) {
    int visit = 0;
    MonkeyIn([&] {
        Choose("PlayTrap");
        ++visit;
        // Visits take turns between the worlds, each one level further: classic 4, then new world
        // 5, then classic 6.
        JumpToLevel(visit % 2 ? classic : trap::LevelSet::newWorld, visit + 3);
    });
}

}  // namespace
