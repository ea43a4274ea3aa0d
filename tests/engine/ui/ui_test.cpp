// The UI toolkit, worked through real touches and keys.
#include "engine/ui/ui.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/platform/ads.h"
#include "engine/platform/input.h"
#include "engine/platform/notice.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/dialog.h"
#include "engine/ui/kit.h"
#include "engine/ui/picking.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "tests/support/run_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Drives buttons, dialogs, lists and inputs with fed touches and keys, then compares what they
// logged. Each test builds a scene, feeds events, lets frames or seconds pass and reads the log
// through `Take`, which hands over the lines since the last call, so every expectation covers just
// the steps after the one before. Loud buttons write "down", "up" and "click" under their name,
// which makes both the order and the absence of a reaction visible. Dialogs are built closed and
// are opened by making their object active.
class UiTest : public RunTest {
protected:
    void LaunchCanvas(const Template& build) {
        Launch([build](Object& scene) { build(AddCanvas(scene)); });
        Frames(1);
    }

    /// A button that logs all that happens to it.
    static Button& AddLoud(Object& parent, const std::string& name, Vec2 position) {
        // The click handler is bound to the parent, the other two to the button itself. On a
        // completed press the log reads down, up, click, in that order.
        Button& button =
            AddButton(parent, name, position, {.size = {100, 80}}, {parent, [name] { Log("{} click", name); }});
        button.pressed.Add(button, [name] { Log("{} down", name); });
        button.released.Add(button, [name] { Log("{} up", name); });
        return button;
    }

    // Hands over the whole batch before any frame runs, so a press and its lift may fall within
    // one frame. What is still held at the end stays held into the next call.
    void Feed(std::initializer_list<InputEvent> events) {
        for (const InputEvent& event : events) Input::Feed(event);
        Frames(2);
    }
};

TEST_F(UiTest, EveryPressIsReleasedAndOnlyALiftOnTheButtonClicks) {
    LaunchCanvas([](Object& canvas) {
        AddLoud(canvas, "a", {-200, 0});
        AddLoud(canvas, "b", {200, 0}).keys = {"Space"};
    });

    // Two fingers hold two buttons at once. Lifting finger 1 clicks "b" and leaves "a" pressed
    // under finger 0.
    Feed({TouchDown{0, {-200, 0}}, TouchDown{1, {200, 0}}, TouchUp{1}});
    EXPECT_THAT(Take("log"), ElementsAre("a down", "b down", "b up", "b click"));
    // "a" is 100 wide around x = -200, so a lift at x = 0 is off it: the press is released without
    // a click.
    Feed({TouchMove{0, {0, 0}}, TouchUp{0}});
    EXPECT_THAT(Take("log"), ElementsAre("a up"));

    // Key and finger overlap on one button, yet the log holds a single down, up and click, not one
    // set for each.
    Feed({KeyDown{"Space"}, TouchDown{0, {200, 0}}, KeyUp{"Space"}, TouchUp{0}});
    EXPECT_THAT(Take("log"), ElementsAre("b down", "b up", "b click"));

    // Switching the button off while it is held must still release it, but without a click. The
    // two lifts that come afterwards add nothing.
    Feed({KeyDown{"Space"}, TouchDown{0, {200, 0}}});
    FindNamed("b")->SetActive(false);
    Feed({KeyUp{"Space"}, TouchUp{0}});
    EXPECT_THAT(Take("log"), ElementsAre("b down", "b up"));

    FindNamed("a")->Get<Button>()->interactable = false;
    Tap("a");
    EXPECT_THAT(Take("log"), IsEmpty());
}

TEST_F(UiTest, NothingReactsThroughADialog) {
    Launch([](Object& scene) {
        // The camera looks at {3, 1} with 50 pixels to a unit. The crate at {3, 5} is 4 units
        // above that, so it is picked at {0, 200}. The icon's {150, -150} is {3, -3} in units, 4
        // below, hence {0, -200}.
        const Camera& camera = AddCamera(scene, 50, {3, 1});
        scene.AddChild("Crate", Vec2{3, 5}).Add<BoxCollider>(Vec2{1, 1});
        MakePickable(AddIconButton(AddWorldCanvas(scene, "Hud", camera), "Icon", {150, -150}, "icons/play"));
        Object& canvas = AddCanvas(scene);
        // Stands clear of the dialog's panel, which reaches only to x = 150, so whatever blocks
        // this button is the open dialog and not an overlap.
        AddLoud(canvas, "a", {500, 0}).keys = {"Space"};
        AddDialog(canvas, "Dialog", "", {300, 200});
    });
    // Both are found while the dialog is closed; without this, finding nothing at the end would
    // prove nothing.
    EXPECT_EQ(ObjectAt({0, 200})->name, "Crate");
    EXPECT_EQ(ObjectAt({0, -200})->name, "Icon");

    // The key goes down before the dialog opens and up after, so the press has to end without a
    // click.
    Feed({KeyDown{"Space"}});
    FindNamed("Canvas")->Find("Dialog")->SetActive(true);
    Feed({KeyUp{"Space"}});
    EXPECT_THAT(Take("log"), ElementsAre("a down", "a up"));

    Tap("a");
    PressKey("Space");
    EXPECT_THAT(Take("log"), IsEmpty());
    EXPECT_FALSE(ObjectAt({0, 200}) || ObjectAt({0, -200}));
}

TEST_F(UiTest, ANoticeOverAButtonTakesItsTouchesButNotItsKeys) {
    LaunchCanvas([](Object& canvas) {
        AddLoud(canvas, "low", {0, -250}).keys = {"Space"};
        AddLoud(canvas, "high", {0, 300});  // so that the notice has nowhere else to go
    });
    ShowNotice("A notice with no free place.");
    Frames(2);
    // The notice must really cover the button's middle, or the touch below would not test it.
    ASSERT_TRUE(ScreenArea(*FindNamed("Toast")).Contains({0, -250}));

    Feed({TouchDown{0, {0, -250}}, TouchUp{0}});
    EXPECT_THAT(Take("log"), IsEmpty());
    PressKey("Space");
    EXPECT_THAT(Take("log"), ElementsAre("low down", "low up", "low click"));
}

TEST_F(UiTest, TheDialogOpenedLastIsSeenAndTouchedWhereverItLiesAndTheOnesItCoversComeBackAfter) {
    LaunchCanvas([](Object& canvas) {
        Dialog& early = AddDialog(canvas, "Early", "", {500, 300});
        AddLoud(*early.panel, "EarlyButton", {});
        AddLoud(*AddDialog(canvas, "Late", "", {400, 300}).panel, "LateButton", {});
        // Inner is a child of Early, so it closes along with it. Its button spans y from -240 to
        // -160, below both Inner's own panel and Early's, whose lower edge is at -150.
        AddLoud(*AddDialog(early.object(), "Inner", "", {200, 100}).panel, "InnerButton", {0, -200});
    });
    const auto open = [](const char* name, bool shown) { FindNamed("Canvas")->Find(name)->SetActive(shown); };
    // A covered dialog is still shown, since it was never closed, but it is not seen.
    const auto expectSeen = [this](std::initializer_list<const char*> seen, const char* unseen) {
        for (const char* name : seen) EXPECT_TRUE(Sees(name)) << name;
        EXPECT_TRUE(Shows(unseen) && !Sees(unseen)) << unseen;
    };

    open("Late", true);
    open("Early", true);  // lies under the other in the tree
    Wait(0.3f);
    expectSeen({"Early"}, "Late");
    TapAt({});
    EXPECT_THAT(Take("log"), ElementsAre("EarlyButton down", "EarlyButton up", "EarlyButton click"));

    FindNamed("Early")->Find("Inner")->SetActive(true);
    Wait(0.3f);
    expectSeen({"Early", "Inner"}, "Late");
    TapAt({0, -200});
    EXPECT_THAT(Take("log"), ElementsAre("InnerButton down", "InnerButton up", "InnerButton click"));

    // Late has been open all along, so it takes the tap at once, with no new wait.
    open("Early", false);
    EXPECT_TRUE(Sees("Late"));
    TapAt({});
    EXPECT_THAT(Take("log"), ElementsAre("LateButton down", "LateButton up", "LateButton click"));
    open("Late", false);
    open("Late", true);
    EXPECT_TRUE(Sees("Late"));
}

TEST_F(UiTest, ADialogTakesNoTouchUntilTheFingersDownAtItsOpeningHaveLiftedAndAMomentHasPassed) {
    LaunchCanvas([](Object& canvas) { AddLoud(*AddDialog(canvas, "Offer", "", {500, 300}).panel, "Buy", {}); });
    const auto reopen = [] {
        Object& offer = *FindNamed("Canvas")->Find("Offer");
        // Closing first makes the next line a fresh opening, which starts the settling over.
        offer.SetActive(false);
        offer.SetActive(true);
    };
    // Reading the log empties it, so each call counts the clicks since the call before.
    const auto clicks = [this] { return std::ranges::count(Take("log"), "Buy click"); };

    // Opened while a finger was down: a finger was meant for what it covers, and the tap after it too.
    PutFingerDown(1, {-400, 300});
    Frames(1);
    reopen();
    TapAt({});
    // Time alone does not settle the dialog while finger 1 stays down.
    Wait(1);
    TapAt({});
    EXPECT_EQ(clicks(), 0) << "the finger that was down has not lifted";
    LiftFinger(1);
    Frames(1);
    // The moment runs from the lift, not from the opening. The refused tap that follows does not
    // start it again: 0.1 seconds later the next one clicks.
    Wait(Dialog::settleSeconds - 0.1f);
    TapAt({});
    EXPECT_EQ(clicks(), 0) << "a moment after the lift";
    Wait(0.1f);
    TapAt({});
    EXPECT_EQ(clicks(), 1);

    // Opened by the app with no finger down, as after a tap that it answered.
    reopen();
    TapAt({});
    EXPECT_EQ(clicks(), 0);
    Wait(Dialog::settleSeconds);
    TapAt({});
    EXPECT_EQ(clicks(), 1);
}

TEST_F(UiTest, ADialogOnAHigherCanvasAndACardOverTheAppHideTheDialogsUnderThemWhicheverOpenedFirst) {
    Launch([](Object& scene) {
        AddLoud(*AddDialog(AddCanvas(scene, "Back"), "Under", "", {500, 300}).panel, "UnderButton", {});
        AddDialog(AddCanvas(scene, "Front", 1), "Over", "", {300, 200});
    });
    Wait(1);  // for the ad networks to fill
    const auto open = [](const char* canvas, const char* name, bool shown) {
        FindNamed(canvas)->Find(name)->SetActive(shown);
    };
    open("Front", "Over", true);
    // Opened second, which would put it on top within one canvas; here the order of the canvases
    // decides.
    open("Back", "Under", true);
    Wait(0.3f);
    EXPECT_TRUE(Sees("Over"));
    EXPECT_TRUE(Shows("Under") && !Sees("Under"));
    open("Front", "Over", false);
    EXPECT_TRUE(Sees("Under"));

    VideoNetwork::Show(VideoNetwork::Placement::standard);
    Wait(0.3f);
    EXPECT_TRUE(Sees("Card"));
    EXPECT_TRUE(Shows("Under") && !Sees("Under"));
    Tap("CloseAd");
    EXPECT_TRUE(Sees("Under"));
    TapAt({});
    EXPECT_THAT(Take("log"), ElementsAre("UnderButton down", "UnderButton up", "UnderButton click"));
}

TEST_F(UiTest, UnderAnAdTheAppStandsStillAndGetsNoInput) {
    LaunchCanvas([](Object& canvas) { AddLoud(canvas, "a", {-500, 0}).keys = {"Space"}; });
    Wait(1);
    Feed({KeyDown{"Space"}});
    VideoNetwork::Show(VideoNetwork::Placement::standard);
    // Read once the ad is up. Ten seconds of waiting later the clock must show exactly the same
    // value.
    const double pausedAt = Time::Now();

    Feed({KeyUp{"Space"}});
    Tap("a");
    Wait(10);
    EXPECT_THAT(Take("log"), ElementsAre("a down", "a up"));
    EXPECT_EQ(Time::Now(), pausedAt);

    Tap("CloseAd");
    // The log then holds this tap alone, so nothing done under the ad is replayed once it closes.
    Tap("a");
    EXPECT_THAT(Take("log"), ElementsAre("a down", "a up", "a click"));
}

TEST_F(UiTest, DraggingAListCancelsThePressAndItComesToRestOnAnItem) {
    LaunchCanvas([](Object& canvas) {
        SnapList& list = AddSnapList(canvas, "List", {}, {400, 100});
        for (int i = 0; i < 9; ++i) AddLoud(*list.content, std::to_string(i), {150.0f * static_cast<float>(i), 0});
    });
    SnapList& list = *FindComponent<SnapList>();

    // Items are 150 apart, so 280 lies between item 1 at 150 and item 2 at 300, and the list rests
    // on the nearer, 300. The drag takes over the press on "0", which is released without a click.
    Drag({0, 0}, {-280, 0}, 2);
    Wait(1);
    EXPECT_THAT(Take("log"), ElementsAre("0 down", "0 up"));
    EXPECT_EQ(list.offset(), 300);

    TapAt({300, 0});  // an item is there, but outside the list's window
    // With no finger down, the move only brings the pointer over the list, so that the wheel turns
    // it back to the first item.
    Feed({TouchMove{0, {}}, WheelTurn{-5}});
    Wait(1);
    EXPECT_EQ(list.Nearest(), 0);
    EXPECT_THAT(Take("log"), IsEmpty());

    Tap("8");
    // Only the last line counts, as item 8 lies at x = 1200, far outside the window, and the list
    // must scroll before it can be tapped.
    EXPECT_EQ(Take("log").back(), "8 click");
}

TEST_F(UiTest, ALongListHasOnlyTheItemsInViewAndBuildsTheOthersAsTheyScrollIn) {
    constexpr int count = 10'000, columns = 4;
    LaunchCanvas([](Object& canvas) {
        LongList& list = AddLongList(canvas, "List", {}, {400, 200}, {100, 100});
        list.columns = columns;
        list.firstPlace = {-150, 50};
        list.fill = {list, [](Object& item, int index) {
                         item.Add<Button>(Vec2{90}).clicked.Add(item, [index] { Log("{} click", index); });
                     }};
        list.Show(count);
    });
    LongList& list = *FindComponent<LongList>();
    const auto built = [&list] { return list.content->childCount(); };
    EXPECT_EQ(built(), 4 * columns) << "the rows in view, and one more";

    Drag({0, -80}, {0, 80}, 1);
    Wait(1);
    EXPECT_GT(list.offset(), 160);
    EXPECT_LE(built(), 5 * columns);
    Tap("9");
    Tap(std::to_string(count - 1));
    EXPECT_THAT(Take("log"), ElementsAre("9 click", "9999 click"));
    // The last of 2500 rows has index 2499, so the offset is 249,900 + endMargin - 150. With the
    // first row at y = 50, this puts the last row's middle endMargin above the window's lower edge
    // at -100.
    EXPECT_EQ(list.offset(), 100 * (count / columns - 1) + list.endMargin - 150);
    EXPECT_LE(built(), 4 * columns);

    for (const int outside : {-1, count}) EXPECT_EQ(list.Reveal(outside), nullptr);
    // Six items make two rows of 100, which just fill the window, so asking for item 5 leaves the
    // offset at 0. The items of the longer list are gone.
    list.Show(6, 5);
    EXPECT_EQ(list.offset(), 0);
    EXPECT_EQ(built(), 6);
    EXPECT_EQ(list.content->Child(5).name, "5");
}

TEST_F(UiTest, AFailingHandlerOfAListIsLoggedAndTheDragGoesOn) {
    LaunchCanvas([](Object& canvas) {
        SnapList& list = AddSnapList(canvas, "List", {}, {400, 100});
        list.pressed.Add(list, [] { throw std::runtime_error("broken"); });
        for (const float x : {0, 150}) AddLoud(*list.content, "item", {x, 0});
    });
    // The handler throws as the press begins, and the list still has to follow the finger to the
    // second item.
    Drag({0, 0}, {-150, 0});
    ExpectError("broken");
    EXPECT_EQ(FindComponent<SnapList>()->Nearest(), 1);
}

TEST_F(UiTest, TogglesSlidersAndTypingTakeTheirValues) {
    LaunchCanvas([](Object& canvas) {
        ToggleGroup& group = canvas.Add<ToggleGroup>();
        AddChoice(canvas, "One", {-300, 200}, {}, group).SetOn(true);
        AddChoice(canvas, "Two", {0, 200}, {}, group);
        AddSlider(canvas, "Slider", {0, 0}, 408);
        AddTextInput(canvas, "Name", {0, -200}, 400).limit = 5;
        AddLoud(canvas, "a", {500, 0}).keys = {"M"};
    });

    Tap("Two");
    // A second tap on the chosen one does not turn it off.
    Tap("Two");
    EXPECT_EQ(FindComponent<ToggleGroup>()->current()->object().name, "Two");
    EXPECT_FALSE(FindNamed("One")->Get<Toggle>()->isOn());

    // 100 to the right of the middle gives 0.75, so the full travel is 400 of the 408 width. The
    // finger's 300 upwards changes nothing.
    Drag({0, 0}, {100, 300});
    EXPECT_FLOAT_EQ(FindComponent<Slider>()->value(), 0.75f);

    Tap("Name");
    // Backspace removes the accented letter whole, leaving "Mèo"; of " con" only " c" fits the
    // limit of 5, which counts characters and not bytes. The M key also belongs to button "a",
    // which must stay silent while the field is selected.
    Feed({KeyDown{"M"}, Typing{"Mèoộ"}, KeyDown{"Backspace"}, Typing{" con"}});
    // A tap on an empty place ends the typing, so the "x" after it goes nowhere.
    TapAt({-500, -300});
    Feed({Typing{"x"}});
    EXPECT_EQ(FindComponent<TextInput>()->text(), "Mèo c");
    EXPECT_EQ(TextOf("Count"), "5/5");
    EXPECT_FALSE(Ui::Selected());
    EXPECT_THAT(Take("log"), IsEmpty());
}

}  // namespace
}  // namespace engine
