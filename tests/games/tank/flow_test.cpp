// Whole games: from the menu through stages and tallies to game over, and every way out.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/ui/ui.h"
#include "games/tank/editor/tank_level_manager.h"
#include "games/tank/gui/game_gui_controller.h"
#include "games/tank/gui/main_menu_controller.h"
#include "tests/games/tank/tank_test.h"
#include "tests/games/tank/test_player.h"

namespace tank {

using engine::FindNamed;
using engine::Input;
using engine::Object;
using engine::Prefs;
using engine::Time;
using engine::Ui;
using engine::Vec2;

namespace {

using FlowTest = TankTest;

TEST_F(FlowTest, APlayerClearsStageOneByTouchAndGoesThroughTheTallyToStageTwo) {
    // The test player is no master: it has a few tries.
    for (options.seed = 1; options.seed <= 6; ++options.seed) {
        OpenMenu();
        StartStage();
        TestPlayer player;
        // Play() returns false once the phase leaves battle or the game is over, so the wait ends
        // on a win and on a loss alike.
        WaitUntil([&player] { return !player.Play(); }, 400);
        // Only a cleared stage stops the tries; if no seed from 1 to 6 clears it, the ASSERT below
        // ends the test.
        if (Game().phase() == Phase::results) break;
    }
    ASSERT_EQ(Game().phase(), Phase::results);
    // A copy, not a reference: the tank counts are back at zero once stage 2 begins, while the
    // tally and the score are still compared with these.
    const PlayerData record = Player();
    WaitFor(Phase::opening);
    EXPECT_EQ(TextOf("TallyStage"), "STAGE 1");
    EXPECT_EQ(TextOf("Player1Points2"), std::to_string(200 * record.Enemy[1]));
    EXPECT_EQ(TextOf("Player1Total"), std::to_string(record.TotalEnemies()));
    EXPECT_FALSE(Shows("Player2Column"));
    WaitToSee("StageCaption");
    EXPECT_EQ(TextOf("StageCaption"), "STAGE 2");
    WaitFor(Phase::battle);
    EXPECT_EQ(Field().Name, "Level 2");
    EXPECT_EQ(Player().Score(), record.Score());
    EXPECT_EQ(Player().TotalEnemies(), 0);
    EXPECT_EQ(Prefs::GetInt("max_level"), 2);
    EXPECT_THAT(Take("analytics"), Contains("Game|PlayTank|Lv:2"));
}

TEST_F(FlowTest, ALostBaseLeadsThroughGameOverAndANewHighScoreToTheMenu) {
    // The top row comes first, so the 1 stands at (0, 0) and the @ two cells straight above it, in
    // the path of the one shot that ends the game.
    Play({"@XE", ".XX", "1.."}, {EnemyType::Enemy1});
    Player().SetScore(120000);
    Fire();
    EXPECT_TRUE(Shows("GameOver"));
    Field().ExplosionEnemies();  // the last enemy's end clears no stage now
    PressKey("P");
    PressKey("Q");  // nor does pausing or leaving cut it short
    Hold("Right", 0.5f);
    EXPECT_EQ(TankPosition(), Vec2(0, 0));

    for (const char* screen : {"Tally", "FinalScreen", "HiScoreScreen"}) WaitToSee(screen);
    // One child for each digit of 120000.
    EXPECT_EQ(FindNamed("Numbers")->childCount(), 6);
    WaitToSee("Menu");
    EXPECT_EQ(TextOf("ScorePlayer1"), "120000");
    EXPECT_EQ(Prefs::GetInt("max_level"), 1);
    OpenMenu();
    EXPECT_EQ(TextOf("HiScore"), "120000");
}

TEST_F(FlowTest, LeavingAtAnyMomentLeavesNothingRunning) {
    const std::function<void()> moments[] = {
        [&] { Wait(0.3f); },  // the curtain is closing
        [&] { Wait(2.5f); },  // the stage is loaded behind it
        [&] { WaitFor(Phase::battle), Wait(2), PressKey("P"); },
        [&] { WaitFor(Phase::battle), Game().GameOver(), Wait(2); },
    };
    OpenMenu();
    for (const auto& reach : moments) {
        for (const bool toHub : {false, true}) {
            Tap("OnClickPlayer1");
            Tap("startGame:0");
            reach();
            if (toHub) {
                Load("MainScene");
                Tap("PlayTank");
            } else {
                const bool isLost = Game().isGameOver();
                PressKey("Q");
                if (isLost) WaitToSee("Menu");  // a lost game runs on through its tally first
            }
            Frames(1);
            // What has sounded so far is taken and dropped, so anything the second Take finds came
            // from something still running in the 12 seconds after leaving.
            Take("sound");
            Wait(12);
            EXPECT_EQ(Time::Scale(), 1);
            EXPECT_THAT(Take("sound"), IsEmpty());
            EXPECT_TRUE(Shows("Menu"));
            for (const char* gone : {"Curtain", "Tally", "PausePanel", "GameOver", "Base", "Enemy1"})
                EXPECT_FALSE(Shows(gone)) << gone;
        }
    }
    StartStage();
    // The score that earns a life is reached after eight abandoned games: a manager left over from
    // one of them would add its own life and carry the count past 3.
    Player().SetScore(20000);
    EXPECT_EQ(Game().Life(Block::Player1), 3) << "only this scene's manager awards the life";
    Tap("BackMM");
    EXPECT_EQ(SceneName(), "MainScene");
    Tap("PlayTank");
    WaitToSee("Menu");
    Wait(2);
    PressKey(Input::backKey);
    EXPECT_EQ(SceneName(), "MainScene") << "the back key leaves the menu for the hub";
}

TEST_F(FlowTest, TheBackKeyPausesAStageWhosePauseLeadsOnOrOut) {
    OpenMenu();
    StartStage();
    // Each press flips the pause, and the odd number of presses leaves the stage paused, as the
    // tap on Leave needs.
    for (const bool paused : {true, false, true}) {
        PressKey(Input::backKey);
        EXPECT_EQ(Game().Pause(), paused);
        EXPECT_EQ(Shows("PausePanel"), paused);
    }
    Tap("Leave");
    WaitFor(Phase::menu);
}

TEST_F(FlowTest, AnIncompleteLevelCanBePlayedAndLeft) {
    // An empty field, a tank alone, an E alone, and both without an @. Play() waits for battle on
    // each, so even these must load, run through 20 seconds of fire and let Q lead out.
    for (const Map& map : {Map{"."}, Map{"1"}, Map{"E"}, Map{"E.", ".1"}}) {
        Play(map, SpawnOrder(30, static_cast<EnemyType>(9)));
        Hold("Space", 20);
        PressKey("Q");
        WaitFor(Phase::menu);
    }
}

TEST_F(FlowTest, TheGridOpensTheStagesReachedAndTheLastOneWrapsRound) {
    OpenMenu();
    Prefs::SetInt("max_level", 20);
    for (const char* key : {"Down", "Up", "Return"}) PressKey(key);
    Tap("clickRight");
    // A page holds 18 stages, so slot 1 of the second page is 18 + 1 + 1 = 20, the last one
    // reached; slot 2 would be stage 21, and tapping it starts nothing.
    EXPECT_EQ(TextOf("startGame:1"), "20");
    Tap("startGame:2");
    EXPECT_EQ(Game().phase(), Phase::menu);
    PressKey("Escape");

    // A stored value far beyond the last stage must not stretch the grid: slot 17 of the second
    // page is 18 + 17 + 1 = 36.
    Prefs::SetInt("max_level", INT_MAX);
    Wait(0.6f);
    StartStage(17);
    EXPECT_EQ(Field().Name, "Level 36");
    Game().NextLevel();
    PressKey(Input::backKey);  // skips the tally
    WaitFor(Phase::battle);
    Wait(1.1f);
    // The number shown goes on to 37 while the field wraps to (37 - 1) % 36 + 1 = 1; the first
    // enemy still comes from the order of stage 36.
    EXPECT_EQ(TextOf("StageNumber"), "37");
    EXPECT_EQ(Field().Name, "Level 1");
    EXPECT_EQ(FindNamed("Enemy1")->Get<EnemyController>()->Type, StockLevel(36).OrderSpawnEnemies->front());
}

TEST_F(FlowTest, ATouchFinishesTheKindInCountAndTheTallyGoesOn) {
    OpenMenu();
    StartStage();
    Player().Enemy = {3, 5, 2, 0};
    Game().NextLevel();
    Wait(1.3f);  // kind 1 is counted, and kind 2 has reached its second tank
    EXPECT_EQ(TextOf("Player1Tanks1"), "3");
    PressKey("X");
    Wait(0.1f);
    // The key completes only the kind being counted: kind 2 jumps to 5 tanks and 5 * 200 = 1000
    // points, while kind 3 still shows 0 and is counted afterwards to 2 * 300 = 600.
    EXPECT_EQ(TextOf("Player1Tanks2"), "5");
    EXPECT_EQ(TextOf("Player1Points2"), "1000");
    EXPECT_EQ(TextOf("Player1Tanks3"), "0");
    WaitFor(Phase::opening);
    EXPECT_EQ(TextOf("Player1Points3"), "600");
    EXPECT_EQ(TextOf("Player1Total"), "10");
}

TEST_F(FlowTest, TheSidePanelKeepsItsIconsAndNumbersInBounds) {
    OpenMenu();
    StartStage();
    GameGUIController& gui = *GameGUIController::Instance;
    const auto iconNames = [] {
        std::vector<std::string> names;
        for (const Object* icon : FindNamed("EnemyIcons")->Children()) names.push_back(icon->name);
        return names;
    };
    // Growing from 17 to 19 must keep names in step with places: index 16 is "17" and index 18 is
    // "19". A negative count clears the icons and shows 0.
    gui.UIEnemies->SetCount(17);
    gui.UIEnemies->SetCount(19);
    EXPECT_EQ(iconNames().size(), 19);
    EXPECT_EQ(iconNames()[16], "17");
    EXPECT_EQ(iconNames()[18], "19");
    gui.UIEnemies->SetCount(-3);
    EXPECT_THAT(iconNames(), IsEmpty());
    EXPECT_EQ(TextOf("EnemiesCount"), "0");

    // The display stops at 99 but the value stays 150, and the negative number is ignored. Lives
    // do the same with one digit: 12 is shown as 9.
    gui.UILevelNumber->Set(150);
    gui.UILevelNumber->Set(-1);
    EXPECT_EQ(TextOf("StageNumber"), "99");
    EXPECT_EQ(gui.UILevelNumber->value(), 150);
    gui.SetLifeCount(Block::Player1, 12);
    gui.SetLifeCount(Block::Player1, -1);
    EXPECT_EQ(TextOf("Player1Life"), "9");
    EXPECT_EQ(gui.GetPlayerCount(), 1);
}

TEST_F(FlowTest, TheNetworkPanelsConnectToNothingAndLeadBackToTheMenu) {
    using enum MainMenuController::InputNameRoomMode;
    OpenMenu();
    Wait(1);
    MainMenuController& menu = *MainMenuController::Instance;
    for (const char* panel : {"NetworkMenu", "PanelInputNameRoom", "WaitConnectedPanel"}) EXPECT_FALSE(Shows(panel));
    menu.OnClickGameNetwork();
    EXPECT_FALSE(Shows("WaitConnectedPanel"));
    menu.OnPointerEnter(menu.MainMenu->Child(2));
    EXPECT_EQ(Ui::Selected().get(), &menu.MainMenu->Child(2));  // the menu is not left locked

    // The click above opens no panel, so the network menu is switched on by hand to try its
    // buttons.
    menu.MainMenu->SetActive(false);
    menu.NetworkMenu->SetActive(true);
    menu.NameRoom->SetText("old");
    menu.OnClickRoom(Join);
    EXPECT_TRUE(Shows("PanelInputNameRoom"));
    EXPECT_EQ(menu.CaptionButtonOk->text, "Join");
    EXPECT_EQ(menu.NameRoom->text(), "");
    menu.OnClickRoomCancel();
    EXPECT_FALSE(Shows("PanelInputNameRoom"));
    // Closing a panel hands the selection to the first entry of the menu beneath, so that it does
    // not stay on something hidden.
    EXPECT_EQ(Ui::Selected().get(), &menu.NetworkMenu->Child(0));
    menu.OnClickNetworkBack();
    EXPECT_TRUE(Shows("OnClickPlayer1"));
    EXPECT_FALSE(Shows("NetworkMenu"));
    EXPECT_EQ(Ui::Selected().get(), &menu.MainMenu->Child(0));
}

TEST_F(FlowTest, TheMonkeyFindsNoFaultInBattle) {
    MonkeyIn([this] {
        // With 18 stages reached, slots 0 to 17 of the first page can all be tapped, and seed % 18
        // picks one of them: seed 20 plays slot 2, stage 3.
        Prefs::SetInt("max_level", 18);
        Tap("PlayTank");
        Wait(0.6f);
        StartStage(options.seed % 18);
    });
}

}  // namespace

}  // namespace tank
