// The level editor, and the levels of the profile folder.
#include "games/tank/editor/field_editor_controller.h"
#include "games/tank/editor/tank_level_manager.h"
#include "tests/games/tank/tank_test.h"

namespace tank {
namespace {

class EditorTest : public TankTest {
protected:
    void OpenEditor() {
        OpenMenu();
        Tap("OnClickConstruction");
        Frames(1);
    }
    void OpenDialog(const std::string& button) {
        Tap(button);
        Wait(0.4f);
    }
    void Paint(const std::string& kind, Vec2 point) {
        Tap("BlockItem:" + kind);
        TapAt(Camera::WorldToScreen(point));
    }
    void SaveAs(const std::string& name) {
        OpenDialog("OnClickSave");
        Input::Feed(Typing{std::string(24, '\b') + name});
        PressKey("Return");
    }
    void LoadLevel(const std::string& name) {
        OpenDialog("OnClickLoad");
        Tap(name);
        Tap("OnClickLoad");
    }
    static const SpawnOrder& Order() { return FieldEditorController::Instance->OrderSpawnEnemies; }
    static std::vector<std::string> OwnLevels() {
        const std::vector<std::string> names = TankLevelManager::Instance->GetNameLevels();
        return {names.begin() + Consts::LEVEL_CNT, names.end()};
    }
};

TEST_F(EditorTest, ALevelDrawnAndSavedLoadsAgainAfterARestart) {
    OpenEditor();
    Paint("Water", {12.45f, 3});
    Paint("Base", {2, 2});
    TapAt(Camera::WorldToScreen({12.6f, 5}));
    Input::Feed(TouchMove{0, Camera::WorldToScreen({6, 1})});
    PressKey(Input::secondaryButton);

    EXPECT_EQ(TextOf("EnemyCount"), "0");
    OpenDialog("OnClickConfigSpawn");
    for (const char* button : {"OnClickAddItem:0", "OnClickAddItem:3", "OnClickAddItem:1", "Item:1"}) Tap(button);
    EXPECT_EQ(TextOf("ListTanksCount"), "COUNT: 2");
    Tap("OnClickSave");
    OpenDialog("OnClickConfigSpawn");
    Tap("OnClickAddItem:2");
    Tap("OnClickCancel");
    EXPECT_EQ(TextOf("EnemyCount"), "2");
    SaveAs("Hồ sen");

    OpenEditor();
    EXPECT_THAT(OwnLevels(), ElementsAre("Hồ sen"));
    EXPECT_EQ(TankLevelManager::Instance->GetPreview("Hồ sen").size(), Vec2(676));
    LoadLevel("Hồ sen");
    EXPECT_EQ(KindAt({12, 3}), Block::Water);
    EXPECT_EQ(Field().FindBlock(Block::Base)->cell, Int2(2, 2));
    EXPECT_EQ(KindAt({6, 1}), Block::Empty);
    EXPECT_THAT(Order(), ElementsAre(EnemyType::Enemy4, EnemyType::Enemy2));

    OpenDialog("OnClickSave");
    EXPECT_EQ(TextOf("FileName"), "Hồ sen");
    PressKey("Escape");
    Tap("OnClickClearField");
    EXPECT_EQ(KindAt({6, 0}), Block::Base);
    EXPECT_EQ(Order().size(), 2u);
}

TEST_F(EditorTest, AnEditedStockLevelIsPlayedAndKeepsItsSecondPlayer) {
    OpenMenu();
    StartStage();
    PressKey("Escape");
    Wait(0.6f);
    Tap("OnClickConstruction");
    LoadLevel("Level 1");
    EXPECT_TRUE(Field().FindBlock(Block::Player2));
    Paint("Ice", {0, 6});
    SaveAs("Level 1");
    EXPECT_THAT(OwnLevels(), IsEmpty());
    Tap("OnClickBack");
    Wait(0.6f);
    StartStage();
    EXPECT_EQ(KindAt({0, 6}), Block::Ice);
}

TEST_F(EditorTest, DamagedFilesAreLoggedAndAFailedSaveSaysSo) {
    WriteFile(LevelFile("Level 2"), "rubbish");
    for (const char* name : {"Yard 10", "Yard 9", ""})
        WriteFile(LevelFile(name), WriteLevel({.Blocks = GridOf({"1."})}));
    OpenMenu();
    ExpectError("Level 2.lvl is damaged");
    Tap("OnClickConstruction");
    ExpectError("Level 2.lvl is damaged");
    EXPECT_EQ(TankLevelManager::Instance->GetLevel("Level 2")->Blocks, StockLevel(2).Blocks);

    LoadLevel("Yard 9");
    EXPECT_EQ(Field().size(), Int2(2, 1));
    SaveAs("../out");
    EXPECT_FALSE(std::filesystem::exists(profile.path() / "out.lvl"));
    EXPECT_THAT(Texts(), Contains(testing::HasSubstr("could not be saved")));
    EXPECT_THAT(OwnLevels(), ElementsAre("", "Yard 9", "Yard 10", "../out"));
}

TEST_F(EditorTest, TheMonkeyFindsNoFault) {
    MonkeyIn([this] {
        Tap("PlayTank");
        Wait(0.6f);
        Tap("OnClickConstruction");
    });
}

}  // namespace

}  // namespace tank
