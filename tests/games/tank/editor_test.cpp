// The level editor, and the levels of the profile folder.
#include "engine/core/color.h"
#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"
#include "engine/ui/button.h"
#include "engine/ui/widget.h"
#include "games/tank/consts.h"
#include "games/tank/editor/field_editor_controller.h"
#include "games/tank/editor/tank_level_manager.h"
#include "tests/games/tank/tank_test.h"

namespace tank {

using engine::Button;
using engine::Camera;
using engine::Color;
using engine::DecodePng;
using engine::EncodePng;
using engine::FindNamed;
using engine::Input;
using engine::Int2;
using engine::Object;
using engine::Picture;
using engine::Pixel;
using engine::Placement;
using engine::PlaceVisuals;
using engine::Prefs;
using engine::ReadFile;
using engine::Rect;
using engine::Rng;
using engine::Sprite;
using engine::TouchMove;
using engine::Typing;
using engine::Vec2;
using engine::Widget;
using engine::WriteFile;

namespace {

// Works the editor as a user does, with taps, typed text and keys, and then looks at the field,
// the level manager or the files. OpenEditor starts from a new menu and so stands for a restart,
// while ReopenEditor keeps what the run remembers. Tests about messages that are told once depend
// on that difference.
class EditorTest : public TankTest {
protected:
    void OpenEditor() {
        OpenMenu();
        Tap("OnClickConstruction");
        Frames(1);
    }
    /// Through the battle scene, in the same run.
    void ReopenEditor() {
        Tap("OnClickBack");
        // The change of scene needs this time before the next button can be tapped.
        Wait(0.6f);
        Tap("OnClickConstruction");
        Frames(1);
    }
    void OpenDialog(const std::string& button) {
        Tap(button);
        // Gives the dialog time to open before a caller taps or types in it.
        Wait(0.4f);
    }
    void Paint(const std::string& kind, Vec2 point) {
        // The kind stays picked after the tap, so a later TapAt on the field paints with it again.
        Tap("BlockItem:" + kind);
        TapAt(Camera::WorldToScreen(point));
    }
    void SaveAs(const std::string& name) {
        OpenDialog("OnClickSave");
        // The dialog opens with the level's present name in its box. 24 is the longest name that
        // it takes, so as many backspaces clear whatever is there.
        Input::Feed(Typing{std::string(24, '\b') + name});
        PressKey("Return");
    }
    void LoadLevel(const std::string& name) {
        OpenDialog("OnClickLoad");
        Tap(name);
        // The same button name serves twice: first it opens the dialog, and here it is the button
        // inside that loads the picked row.
        Tap("OnClickLoad");
    }
    void Type(const std::string& text) { Input::Feed(Typing{text}), Frames(1); }
    static const SpawnOrder& Order() { return FieldEditorController::Instance->OrderSpawnEnemies; }
    static std::vector<std::string> OwnLevels() {
        const std::vector<std::string> names = TankLevelManager::Instance->GetNameLevels();
        // The manager lists the stock levels first, LEVEL_CNT of them, so what follows is the
        // player's own. A stock level that was edited keeps its place among the first and does not
        // show up here.
        return {names.begin() + Consts::LEVEL_CNT, names.end()};
    }
};

TEST_F(EditorTest, ALevelDrawnAndSavedLoadsAgainAfterARestart) {
    OpenEditor();
    // Cells are centred on whole numbers: 12.45 falls in column 12, the last one, while the 12.6
    // tapped below is nearer to 13 and so lies outside the field and must change nothing.
    Paint("Water", {12.45f, 3});
    Paint("Base", {2, 2});
    TapAt(Camera::WorldToScreen({12.6f, 5}));
    Input::Feed(TouchMove{0, Camera::WorldToScreen({6, 1})});
    // The secondary button erases the cell under the pointer, which is why the pointer is moved to
    // (6, 1) first.
    PressKey(Input::secondaryButton);

    EXPECT_EQ(TextOf("EnemyCount"), "0");
    OpenDialog("OnClickConfigSpawn");
    // Items are numbered from 1. The three additions give Enemy1, Enemy4, Enemy2, and tapping
    // Item:1 takes out the first, which leaves the Enemy4, Enemy2 expected after the restart.
    for (const char* button : {"OnClickAddItem:0", "OnClickAddItem:3", "OnClickAddItem:1", "Item:1"}) Tap(button);
    EXPECT_EQ(TextOf("ListTanksCount"), "COUNT: 2");
    Tap("OnClickSave");
    OpenDialog("OnClickConfigSpawn");
    Tap("OnClickAddItem:2");
    // Cancel drops the addition, so the count outside stays at 2.
    Tap("OnClickCancel");
    EXPECT_EQ(TextOf("EnemyCount"), "2");
    const Color badge = FindNamed("EnemyCount")->parent()->Get<Sprite>()->color;
    // The gap between the strongest and the weakest channel is 0 for any grey, so a wide gap means
    // a clear colour.
    EXPECT_GT(std::max({badge.r, badge.g, badge.b}) - std::min({badge.r, badge.g, badge.b}), 0.4f)
        << "a grey badge reads as one that is off";
    EXPECT_EQ(badge.a, 1);
    SaveAs("Hồ sen");

    // A new start, so that the level has to come from its file. The name with accents has to
    // survive as a file name too.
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
    // Clearing puts the base back at its usual place, from (2, 2) to (6, 0), but leaves the spawn
    // order alone.
    EXPECT_EQ(KindAt({6, 0}), Block::Base);
    EXPECT_EQ(Order().size(), 2u);
}

TEST_F(EditorTest, TheSavedPreviewIsTheFieldAtTheScreensSizeAndIsWrittenAFewFramesLaterOrAsTheEditorCloses) {
    // Reads the file itself and not the manager's copy, as the test is about when the preview
    // reaches the disk.
    const auto previewIn = [this](const std::string& name) {
        return ReadLevel(ReadFile(LevelFile(name)).value())->Preview;
    };
    // Set before the editor opens, so that the window starts at this size.
    options.window.size = {2560, 1440};  // which draws the field at 1352 x 1352
    OpenEditor();
    SaveAs("Pond");
    EXPECT_FALSE(previewIn("Pond").Image) << "the file is written at once, and the preview is still being made";
    Wait(1);
    const FieldData::Screenshot first = previewIn("Pond");
    EXPECT_EQ(DecodePng(first.Image.value()).value().size, Int2(first.Width, first.Height));
    EXPECT_EQ(first.Width, 676) << "no larger than the field on the 1280 x 720 screen";

    // One save just after another finishes the first's preview.
    Paint("Water", {3, 3});
    // Saved directly and not through the dialog, whose waits would let the first preview finish by
    // itself. The second save completes Pond's preview, and leaving the editor completes Lake's.
    Field().Save("Pond");
    Field().Save("Lake");
    Tap("OnClickBack");
    const FieldData::Screenshot pond = previewIn("Pond"), lake = previewIn("Lake");
    // The water makes this preview differ from the first one, and both saves show the same field,
    // so their images are equal.
    EXPECT_NE(pond.Image, first.Image);
    EXPECT_EQ(pond.Image, lake.Image);
}

TEST_F(EditorTest, AnEditedStockLevelIsPlayedAndKeepsItsSecondPlayer) {
    OpenMenu();
    // The stage is played once before the edit, so the second start at the end has to show the
    // edited level and not the one already loaded.
    StartStage();
    PressKey("Q");
    Wait(0.6f);
    Tap("OnClickConstruction");
    LoadLevel("Level 1");
    EXPECT_TRUE(Field().FindBlock(Block::Player2));
    Paint("Ice", {0, 6});
    SaveAs("Level 1");
    // Saved under a stock name, the level replaces that one and adds no entry of its own.
    EXPECT_THAT(OwnLevels(), IsEmpty());
    PressKey(Input::backKey);  // as BACK
    Wait(0.6f);
    StartStage();
    EXPECT_EQ(KindAt({0, 6}), Block::Ice);
}

TEST_F(EditorTest, ANoticeCoversNoControlOfTheLoadDialogAndNoTapGoesThroughOneToWhatItHides) {
    // A damaged level makes the load dialog open with a notice over it.
    WriteFile(LevelFile("Yard"), "rubbish");
    OpenEditor();
    Take("error");
    OpenDialog("OnClickLoad");
    Tap("Level 2");  // so that the dialog's LOAD is working
    const Rect told = DrawnArea(*FindNamed("MyTipView"));
    const Object& dialog = *FindNamed("LoadManager");
    for (const Placement& placed : PlaceVisuals()) {
        const auto* control = dynamic_cast<const Widget*>(placed.visual);
        // Leaves out visuals that are not controls, and controls that belong to something other
        // than the dialog.
        if (!control || !control->IsControl() || !control->object().IsWithin(dialog)) continue;
        // The control's box in screen coordinates, cut to the part that its clip lets show. A row
        // scrolled out of view has nothing left, which is why the size is checked before the
        // overlap.
        const Rect area = placed.toScreen.Bounds(Rect::Around({}, control->size)).Intersection(placed.clip);
        EXPECT_FALSE(area.size().x > 0 && area.size().y > 0 && area.Overlaps(told)) << control->object().Path();
    }
    const auto tapAcross = [this](const Rect& notice) {
        // Five points along the middle of the notice, from edge to edge, since different controls
        // may lie under different parts of it.
        for (const float share : {0.05f, 0.3f, 0.5f, 0.7f, 0.95f}) TapAt(notice.At({share, 0.5f}));
    };
    tapAcross(told);
    EXPECT_TRUE(Shows("LoadManager")) << "a tap went on to the dialog";
    // Level 2 is picked, so a tap that reached the LOAD button would have given the field its
    // name.
    EXPECT_EQ(Field().Name, "");

    Tap("OnClickCancel");
    // A folder with the file's name makes the write fail, and that brings up the toast.
    std::filesystem::create_directory(LevelFile("Shed"));  // where the file would go
    SaveAs("Shed");
    const Rect notice = DrawnArea(*FindNamed("Toast"));
    std::vector<Block> underIt;
    // The kinds are noted before the taps, as a tap that went through would paint the cell below.
    // The loop after the taps visits the same points in the same order, so the index matches.
    for (const float share : {0.05f, 0.3f, 0.5f, 0.7f, 0.95f})
        underIt.push_back(KindAt(CellAt(Camera::ScreenToWorld(notice.At({share, 0.5f})))));
    tapAcross(notice);
    for (int i = 0; const float share : {0.05f, 0.3f, 0.5f, 0.7f, 0.95f})
        EXPECT_EQ(KindAt(CellAt(Camera::ScreenToWorld(notice.At({share, 0.5f})))), underIt[i++]) << share;
}

TEST_F(EditorTest, DamagedFilesAreLoggedAndAFailedSaveSaysSo) {
    WriteFile(LevelFile("Level 2"), "rubbish");
    // Small levels of two cells by one, written out of order to test the sorting.
    for (const char* name : {"Yard 10", "Yard 9", ""})
        WriteFile(LevelFile(name), WriteLevel({.Blocks = GridOf({"1."})}));
    OpenMenu();
    ExpectError("Level 2.lvl is damaged");
    Tap("OnClickConstruction");
    // The battle scene and the editor each read the folder, so the error is logged once for each.
    ExpectError("Level 2.lvl is damaged");
    EXPECT_EQ(TankLevelManager::Instance->GetLevel("Level 2")->Blocks, StockLevel(2).Blocks);

    LoadLevel("Yard 9");
    EXPECT_EQ(Field().size(), Int2(2, 1));
    std::filesystem::create_directory(LevelFile("Shed"));  // where the file would go
    SaveAs("Shed");
    EXPECT_THAT(Texts(), Contains(testing::HasSubstr("could not be saved")));
    EXPECT_FALSE(Shows("SaveManager"));
    // Numbers in names sort by value, so 9 comes before 10. Shed is listed although its file could
    // not be written, and stands last, where the save added it.
    EXPECT_THAT(OwnLevels(), ElementsAre("", "Yard 9", "Yard 10", "Shed"));
}

/// A stock layout with that preview and that many enemies, in a file at least that long.
std::string LevelWith(Int2 preview, std::size_t enemies, std::size_t fileSize = 0) {
    FieldData level = StockLevel(1);
    // A small picture whose header claims the size: the reader must not believe it before it has looked.
    std::string png = EncodePng(Picture({1, 1}));
    for (int i = 0; i < 4; ++i) {
        // A PNG holds its width in bytes 16 to 19 and its height in bytes 20 to 23, highest byte
        // first. For 4096 the four bytes are 0, 0, 16, 0.
        png[16 + i] = static_cast<char>(preview.x >> (24 - 8 * i));
        png[20 + i] = static_cast<char>(preview.y >> (24 - 8 * i));
    }
    level.Preview = {preview.x, preview.y, png};
    level.OrderSpawnEnemies = SpawnOrder(enemies, EnemyType::Enemy2);
    const std::size_t size = WriteLevel(level).size();
    // The level is written once to learn its size, and the picture is then padded by what is
    // lacking. Taking the larger of the two sizes keeps the subtraction from going below zero:
    // with the default fileSize of 0 nothing is added.
    level.Preview.Image->append(std::max(fileSize, size) - size, '\0');  // past the picture's end, as nothing reads
    return WriteLevel(level);
}

TEST_F(EditorTest, ADamagedLevelIsToldOfOnceAsItsStageOpensAndAnOversizePreviewAloneIsLeftOut) {
    WriteFile(LevelFile("Level 2"), "rubbish");
    // One byte over the limit, so the whole file is refused. Level 5 is exactly at the limit and
    // is accepted.
    WriteFile(LevelFile("Level 3"), LevelWith({200, 200}, 20, longestLevelFile + 1));
    WriteFile(LevelFile("Level 4"), LevelWith(Int2(4096), 101));
    WriteFile(LevelFile("Level 5"), LevelWith(Int2(4 * 676), 20, longestLevelFile));  // a 5120 x 2880 window's preview
    std::string enemiesToCome;
    // Plays a stage from the menu and returns the tip seen on the way, if there was one. It ends
    // back in the menu, so calls can follow one another.
    const auto opens = [&](int stage) {
        Tap("OnClickPlayer1");
        // The buttons count stages from 0.
        Tap(fmt::format("startGame:{}", stage - 1));
        std::vector<std::string> told;
        WaitUntil(
            [&] {
                // Looked for while the stage opens, because the tip may be gone by the time the
                // battle starts. Only the first sighting is kept, or the list would grow with each
                // check.
                if (Shows("MyTipView") && told.empty()) told.push_back(TextOf("MyTipView"));
                return Game().phase() == Phase::battle;
            },
            30);
        EXPECT_EQ(Field().Name, fmt::format("Level {}", stage));
        // Has to be read before Q leaves the battle.
        enemiesToCome = TextOf("EnemiesCount");
        PressKey("Q");
        Wait(2.1f);  // the tip is gone, and the menu is in
        return told;
    };
    OpenMenu();
    // Levels 2 and 3 are errors. Level 4 is usable without its preview and gets a line in the log
    // instead.
    EXPECT_EQ(Take("error").size(), 2u);
    EXPECT_THAT(Take("log"), Contains(testing::HasSubstr("Level 4.lvl: its preview of 4096 x 4096 pixels")));
    Prefs::SetInt("max_level", 5);
    for (const int stage : {2, 3}) {
        EXPECT_THAT(opens(stage),
                    ElementsAre(fmt::format("Could not read your \"Level {}\", so stage {} plays the original.", stage,
                                            stage)));
        EXPECT_EQ(TankLevelManager::Instance->GetLevel(Field().Name)->Blocks, StockLevel(stage).Blocks);
    }
    for (const int stage : {4, 5}) {
        EXPECT_THAT(opens(stage), IsEmpty());
        // Both files hold the layout of stage 1, so finding it here shows that the file was played
        // and not the original stage.
        EXPECT_EQ(TankLevelManager::Instance->GetLevel(Field().Name)->Blocks, StockLevel(1).Blocks);
    }
    EXPECT_EQ(TankLevelManager::Instance->GetLevel("Level 4")->OrderSpawnEnemies->size(), 101u);
    EXPECT_FALSE(TankLevelManager::Instance->GetLevel("Level 4")->Preview.ImageLeft);
    EXPECT_TRUE(TankLevelManager::Instance->GetLevel("Level 5")->Preview.ImageLeft);
    opens(4);
    EXPECT_EQ(enemiesToCome, "100") << "of 101, as the first is out";

    // What has been told is remembered for the run, through replays and also through the visit to
    // the editor below.
    EXPECT_THAT(opens(2), IsEmpty()) << "a replay tells nothing new";
    Tap("OnClickConstruction");
    Tap("OnClickBack");
    Wait(0.6f);
    Take("error");
    EXPECT_THAT(opens(3), IsEmpty()) << "nor does a new scene";
}

TEST_F(EditorTest, TheLoadListTellsOnceOfTheLevelsThatItLeavesOut) {
    WriteFile(LevelFile("Yard"), "rubbish");
    WriteFile(LevelFile("Big"), LevelWith(Int2(4096), 20));
    WriteFile(LevelFile("Crowd"), LevelWith({200, 200}, 10'000));
    WriteFile(LevelFile("Level 2"), "rubbish");
    WriteFile(LevelFile("Huge"), LevelWith({1, 1}, 20, longestLevelFile + 1));
    WriteFile(LevelFile("Fits"), LevelWith({4 * 676, 1}, 100));
    OpenEditor();
    // Level 2 counts twice, and Yard and Huge once each.
    EXPECT_EQ(Take("error").size(), 4u);  // the battle scene read Level 2 too
    OpenDialog("OnClickLoad");
    // The stock level comes first and then the player's own by name. Big and Crowd are not
    // counted: an oversize preview or a long spawn order does not stop a level from loading.
    EXPECT_EQ(TextOf("MyTipView"), "Could not read 3 levels: \"Level 2\", \"Huge\", \"Yard\".");
    EXPECT_THAT(OwnLevels(), ElementsAre("Big", "Crowd", "Fits"));
    EXPECT_EQ(TextOf("PreviewHint"), "Pick a level");
    Tap("Big");
    EXPECT_EQ(TextOf("FileName"), "Big");
    EXPECT_FALSE(FindNamed("Preview")->Get<Sprite>()->image);
    EXPECT_EQ(TextOf("PreviewHint"), "No preview");
    Tap("OnClickCancel");
    LoadLevel("Crowd");
    EXPECT_EQ(Order().size(), 10'000u);

    Wait(2.1f);  // the tip is gone
    OpenDialog("OnClickLoad");
    EXPECT_FALSE(Shows("MyTipView"));
    Tap("OnClickCancel");
    // Reading the folder again logs the errors again, so they are taken out of the record, but the
    // notice stays away.
    ReopenEditor();
    Take("error");
    OpenDialog("OnClickLoad");
    EXPECT_FALSE(Shows("MyTipView"));
    Tap("OnClickCancel");

    SaveAs("Yard");  // mends it
    OpenDialog("OnClickLoad");
    EXPECT_FALSE(Shows("MyTipView"));
    Tap("OnClickCancel");
    // Yard was sound in between, so this damage is news. The notice names Yard alone, as the other
    // two have been told already.
    WriteFile(LevelFile("Yard"), "rubbish again");
    ReopenEditor();
    Take("error");
    OpenDialog("OnClickLoad");
    EXPECT_EQ(TextOf("MyTipView"), "Could not read the level \"Yard\".");
}

TEST_F(EditorTest, APreviewStaysInItsFileUntilItsRowIsTappedAndComesInAFewRowsAFrameAtTheSizeThatTheEditorTakes) {
    FieldData level = StockLevel(1);
    constexpr Pixel reed{60, 140, 70, 255};
    Picture picture(Int2(1352), reed);  // as earlier builds took it on a 2560 x 1440 window
    // Two rows, because halving 1352 to 676 merges them into one. The preview's top row is then
    // pure blue, with no reed colour mixed in.
    for (int x = 0; x < 1352; ++x) picture.At(x, 0) = picture.At(x, 1) = {0, 0, 250, 255};
    level.Preview = {1352, 1352, EncodePng(picture)};
    WriteFile(LevelFile("Pond"), WriteLevel(level));
    WriteFile(LevelFile("Pool"), WriteLevel(level));
    Picture noise(Int2(1352));  // which no PNG makes smaller: a file that takes frames to read
    Rng rng;
    const auto byte = [&rng] { return static_cast<std::uint8_t>(rng.Int(0, 256)); };
    for (Pixel& pixel : noise.pixels) pixel = {byte(), byte(), byte(), 255};
    level.Preview.Image = EncodePng(noise);
    WriteFile(LevelFile("Pier"), WriteLevel(level));
    // Begins with the signature of a PNG, so the fault shows only when the rest is decoded.
    level.Preview.Image = "\x89PNG\r\n\x1a\n and then rubbish";
    WriteFile(LevelFile("Rubble"), WriteLevel(level));
    OpenEditor();
    EXPECT_FALSE(TankLevelManager::Instance->GetLevel("Pond")->Preview.Image) << "listing it reads none of its preview";
    // Cut short after the editor has listed it, so the preview is no longer where the listing
    // found it.
    WriteFile(LevelFile("Pool"), "short now");

    OpenDialog("OnClickLoad");
    Tap("Pond");
    // Held through the taps that follow, to watch one sprite lose its image and gain the next.
    const Sprite& preview = *FindNamed("Preview")->Get<Sprite>();
    EXPECT_FALSE(preview.image) << "decoded over some frames after the tap";
    // The hint is empty while the picture is on its way, and says that there is no preview only
    // after the reading has failed.
    EXPECT_EQ(TextOf("PreviewHint"), "");
    ASSERT_TRUE(WaitUntil([&] { return static_cast<bool>(preview.image); }, 1));
    EXPECT_EQ(preview.image.size(), Vec2(676));
    const Picture& shown = preview.image.region().page->picture;
    EXPECT_EQ(shown.At(300, 0), (Pixel{0, 0, 250, 255}));
    EXPECT_EQ(shown.At(300, 300), reed);

    for (const char* broken : {"Rubble", "Pool"}) {
        Tap(broken);
        EXPECT_FALSE(preview.image) << "the last one is let go";
        Wait(0.2f);
        EXPECT_EQ(TextOf("PreviewHint"), "No preview") << broken;
    }
    Tap("Pier");
    // Pier holds noise so that its reading is still under way here and meets the shortened file.
    std::filesystem::resize_file(LevelFile("Pier"), 64);  // by another program, as its preview is being read
    Wait(0.5f);
    EXPECT_EQ(TextOf("PreviewHint"), "No preview");

    Tap("Pond");
    // Loads at once after the tap, without waiting for the preview. Rubble then shows that a
    // broken preview does not keep its level from loading.
    Tap("OnClickLoad");
    EXPECT_EQ(Field().Name, "Pond");
    LoadLevel("Rubble");
    EXPECT_EQ(Field().Name, "Rubble");
}

TEST_F(EditorTest, ALevelsFolderThatCannotBeReadIsToldOfInTheLoadListAndLogged) {
    namespace fs = std::filesystem;
    const fs::path folder = profile.path() / "Levels";
    // The first to run, while the profile's files are still to be made by whoever runs it.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"shut",
         [&] {
             // The level is written before the rights are taken away, as afterwards the folder may
             // refuse it. The profile folder is opened to everyone so that the other user can
             // still work there.
             WriteFile(LevelFile("Yard"), WriteLevel(StockLevel(2)));
             fs::permissions(folder, fs::perms::none);
             fs::permissions(profile.path(), fs::perms::all);
         }},
        {"a file in its place", [&] { WriteFile(folder, "not a folder"); }},
        {"a link to itself", [&] { fs::create_directory_symlink(folder, folder); }},
    };
    for (const auto& [kind, makeIt] : cases) {
        makeIt();
        // Root may read a folder whatever its permissions say, so this case gives up those rights.
        // The optional lets them be taken back before the clean-up.
        std::optional<AsNobody> nobody;
        if (std::string_view(kind) == "shut") nobody.emplace();
        if (nobody && !nobody->Works()) {
            GTEST_LOG_(INFO) << kind << ": only root can run the app from here";
            nobody.reset();
            // Removing the folder needs the rights that the case took away, so they come back
            // first. The next case also needs the path to be free.
            fs::permissions(folder, fs::perms::owner_all);
            fs::remove_all(folder);
            continue;
        }
        OpenMenu();
        ExpectError("cannot be read");
        Tap("OnClickConstruction");
        ExpectError("cannot be read");
        OpenDialog("OnClickLoad");
        EXPECT_EQ(TextOf("MyTipView"), "Could not read the folder of your own levels, so they are not listed.") << kind;
        EXPECT_THAT(OwnLevels(), IsEmpty());
        Quit();
        nobody.reset();
        std::error_code notAFolder;
        // The form with an error code does not throw. It is needed for the link to itself, which
        // cannot be followed to anything whose permissions could be set.
        fs::permissions(folder, fs::perms::owner_all, notAFolder);
        // Removes the folder, the file or the link itself, so that the next case can put something
        // else at the same path.
        fs::remove_all(folder);
    }
}

TEST_F(EditorTest, TheSpawnOrderTakesAsManyAsTheEditorWritesAndNoMore) {
    // One short of the limit, so that a single addition fills the order.
    WriteFile(LevelFile("Crowd"), LevelWith({200, 200}, longestSpawnOrder - 1));
    OpenEditor();
    LoadLevel("Crowd");
    OpenDialog("OnClickConfigSpawn");
    EXPECT_LT(FindNamed("ListTanks")->Find("Content")->childCount(), 100) << "only those in view are built";
    Tap("OnClickAddItem:0");
    const Button& add = *FindNamed("OnClickAddItem:0")->Get<Button>();
    EXPECT_FALSE(add.interactable);
    // The button is off, so this Enemy2 must not be added, and the count stays at the limit.
    Tap("OnClickAddItem:1");
    EXPECT_EQ(TextOf("ListTanksCount"), fmt::format("COUNT: {}", longestSpawnOrder));
    // Counted from 1, this is the last but one: an Enemy2, just before the Enemy1 added above.
    // With it gone there is room for the Enemy4, and the order ends in Enemy1, Enemy4.
    Tap(fmt::format("Item:{}", longestSpawnOrder - 1));
    EXPECT_TRUE(add.interactable);
    Tap("OnClickAddItem:3");
    Tap("OnClickSave");
    SaveAs("Crowd");

    OpenEditor();
    LoadLevel("Crowd");
    ASSERT_EQ(Order().size(), longestSpawnOrder);
    EXPECT_THAT(std::vector(Order().end() - 2, Order().end()), ElementsAre(EnemyType::Enemy1, EnemyType::Enemy4));
}

TEST_F(EditorTest, TheSaveDialogCountsTheNameAndRefusesOneThatWouldLeaveTheFolder) {
    OpenEditor();
    OpenDialog("OnClickSave");
    EXPECT_EQ(TextOf("Count"), "0/24");
    // Longer than the box allows. The cut comes after 24 characters and not 24 bytes, of which the
    // accented letters take more than one each.
    Type("Thành cổ bên sông Hương, mùa lũ");
    EXPECT_EQ(TextOf("FileName"), "Thành cổ bên sông Hương,");
    EXPECT_EQ(TextOf("Count"), "24/24");

    for (const char* name : {"a/b", "../out", "a\\b", "/"}) {
        Type(std::string(24, '\b') + name);
        PressKey("Return");
        EXPECT_EQ(TextOf("MyTipView"), "That name cannot be used for a level. Take out / and \\, or choose another.")
            << name;
        EXPECT_TRUE(Shows("SaveManager")) << name << ": the dialog stays for another name";
    }
    EXPECT_THAT(OwnLevels(), IsEmpty());
    // Where "../out" would have ended up: one step above the Levels folder.
    EXPECT_FALSE(std::filesystem::exists(profile.path() / "out.lvl"));

    // Three spaces and three letters make 6. The leading spaces are part of the name and are kept
    // in the list and in the file name.
    Type(std::string(24, '\b') + "   Đồi");
    EXPECT_EQ(TextOf("Count"), "6/24");
    PressKey("Return");
    EXPECT_FALSE(Shows("SaveManager"));
    EXPECT_THAT(OwnLevels(), ElementsAre("   Đồi"));
    EXPECT_TRUE(std::filesystem::exists(LevelFile("   Đồi")));
}

TEST_F(EditorTest, ALevelWithNoNameOrADottedOneIsAFileInTheFolderListedApartAndLoadedAndSavedAgain) {
    OpenEditor();
    Paint("Water", {3, 3});
    // Each save holds all that has been painted so far, so the level with no name has the water
    // but not the ice, and that tells the files apart later.
    SaveAs("");
    Paint("Ice", {4, 4});
    SaveAs("..");
    Paint("Forest", {5, 5});
    SaveAs("  ");
    EXPECT_FALSE(Shows("SaveManager"));
    // The ending is added to the name as it stands, so ".." becomes an ordinary file name and does
    // not point to the folder above.
    for (const char* file : {".lvl", "...lvl", "  .lvl"}) {
        EXPECT_TRUE(std::filesystem::exists(profile.path() / "Levels" / file)) << file;
    }

    OpenEditor();
    // A space sorts before a dot, and in the second place the dot of "...lvl" sorts before the l
    // of ".lvl".
    EXPECT_THAT(OwnLevels(), ElementsAre("  ", "..", ""));  // in the order of their files' names
    OpenDialog("OnClickLoad");
    for (const char* entry : {"(no name)", "\"  \"", ".."}) EXPECT_TRUE(Shows(entry)) << entry;
    Tap("(no name)");
    EXPECT_EQ(TextOf("FileName"), "(no name)");
    Tap("OnClickLoad");
    EXPECT_EQ(Field().Name, "");
    EXPECT_EQ(KindAt({3, 3}), Block::Water);
    EXPECT_EQ(KindAt({4, 4}), Block::Empty);

    Paint("MetalFull", {6, 6});
    OpenDialog("OnClickSave");
    // The label "(no name)" belongs to the list. The save dialog starts with the real, empty name,
    // so Return saves to the same file again.
    EXPECT_EQ(TextOf("FileName"), "");
    PressKey("Return");
    EXPECT_FALSE(Shows("SaveManager"));
    EXPECT_EQ(ReadLevel(ReadFile(LevelFile("")).value())->Blocks.At(6, 6), Block::MetalFull);
    LoadLevel("..");
    EXPECT_EQ(KindAt({4, 4}), Block::Ice);
    // The metal was saved to the level with no name, and the one named ".." must not have changed
    // with it.
    EXPECT_EQ(KindAt({6, 6}), Block::Empty);
}

TEST_F(EditorTest, TheMonkeyFindsNoFault) {
    // The function leads from the first screen to the editor by taps alone, with a wait for the
    // menu to come in.
    MonkeyIn([this] {
        Tap("PlayTank");
        Wait(0.6f);
        Tap("OnClickConstruction");
    });
}

}  // namespace

}  // namespace tank
