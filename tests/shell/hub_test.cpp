// The hub: launching, the carousel, the dialogs and the sayings.
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/render/text_layout.h"
#include "engine/render/visual.h"
#include "services/ads/ads_all.h"
#include "shell/hub/loi_hay.h"
#include "tests/support/app_test.h"

namespace shell {

using engine::FindNamed;
using engine::Input;
using engine::LayOut;
using engine::Object;
using engine::Prefs;
using engine::Rect;
using engine::Ref;
using engine::Screen;
using engine::Sprite;
using engine::Text;
using engine::TextStyle;
using engine::Time;
using engine::ToScreen;
using engine::Vec2;
using engine::WheelTurn;
using services::AdsAll;

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using HubTest = AppTest;

// Opens the hub in every test and works it through its named buttons, then checks the scene, what
// shows and what was logged. The rows below drive the launching test, which starts each entry from
// the hub and, where the row allows, from the quiz, and comes back between launches. The other
// tests cover the waiting curtain, the carousel, the dialogs, the sayings and the side scenes.
// Take hands out the lines of one channel and empties it, so a call whose result is dropped clears
// away earlier lines before the step that counts.
struct LaunchRow {
    const char* button;
    int id;
    // The middle part of the logged line; it often differs from the button's name, as with
    // PlayFruit and _GameFRuit.
    std::string label;
    const char* scene;
    // Holds for a launch from the hub only; from the quiz the screen is expected to stay landscape
    // for every row.
    bool portrait;
    bool banner;
    bool promo;
    // False leaves the row out of the second pass, so six of the eleven entries are launched
    // twice.
    bool onQuestionScreen;
};

const LaunchRow launchRows[] = {
    {"PlayKimbaro", 1, "Kimbaro", "game", false, false, false, true},
    {"PlaySnake", 2, "Snake", "scene_SnakeBalls", true, true, false, true},
    {"PlayUnblockIt", 3, "Unblock", "Main-Menu", true, true, true, true},
    {"PlayShotting2048", 4, "Shotting2048", "main", true, true, true, true},
    {"PlayShottingBall", 5, "PlayShottingBall", "Play", true, true, true, true},
    {"PlayRiseUp", 6, "PlayRiseUp", "RiseGame", true, true, true, true},
    {"PlayHero", 7, "PlayHero", "HeroGame", false, false, false, false},
    {"PlayTrap", 8, "Trap", "TrapMain", false, false, false, false},
    {"PlayCandy", 9, "GameCandy", "MatchLoadingScene", true, false, false, false},
    {"PlayTank", 10, "PlayTank", "standard", false, false, true, false},
    {"PlayFruit", 11, "_GameFRuit", "Scene_0_SplashScreen", false, false, false, false},
};

TEST_F(HubTest, EveryEntryLaunchesItsSceneAndTheHubRecovers) {
    OpenHub();
    for (const bool fromQuiz : {false, true}) {
        for (const LaunchRow& row : launchRows) {
            if (fromQuiz && !row.onQuestionScreen) continue;
            SCOPED_TRACE(fmt::format("{} from the {}", row.button, fromQuiz ? "quiz" : "hub"));
            if (fromQuiz) Tap("OnPlayButtonClick");
            // Opening the quiz logs lines too; without this, front() below would find one of those
            // and not the launch.
            Take("analytics");

            Tap(row.button);
            // From the hub this one entry stays in MainScene for up to half a second before its
            // scene opens; from the quiz it opens at once.
            const bool waits = !fromQuiz && row.id == 6;
            EXPECT_EQ(SceneName(), waits ? "MainScene" : row.scene);
            if (waits) Wait(0.5f);
            EXPECT_EQ(SceneName(), row.scene);
            // For the first row this is "Game|Kimbaro|Click" from the hub and
            // "Game|Kimbaro|Click2" from the quiz.
            EXPECT_EQ(Take("analytics").front(), "Game|" + row.label + (fromQuiz ? "|Click2" : "|Click"));
            Wait(0.6f);
            EXPECT_EQ(AdsAll::Instance->CurrentGame, row.id);
            EXPECT_EQ(Screen::IsPortrait(), row.portrait && !fromQuiz);
            EXPECT_EQ(Shows("Banner"), row.banner);
            EXPECT_EQ(Shows("MyAdsRoot"), row.promo);
            EXPECT_EQ(Input::MultiTouch(), row.id != 4);

            // Stops time as a paused game might leave it, so that the check of the scale after the
            // return means something.
            Time::SetScale(0);
            // A scene with a StandIn is left by its own back key; for the others the hub is loaded
            // directly.
            Shows("StandIn") ? PressKey("Escape") : Load("MainScene");
            EXPECT_EQ(SceneName(), "MainScene");
            EXPECT_TRUE(Time::Scale() == 1 && !Screen::IsPortrait() && Input::MultiTouch());
            EXPECT_TRUE(Shows("ClickMyads") && !Shows("Banner"));
        }
    }
}

TEST_F(HubTest, TheWaitOnTheRiseUpEntryShowsWhatIsOpeningOverTheWholeUprightScreen) {
    OpenHub();
    Tap("PlayRiseUp");
    ASSERT_TRUE(Screen::IsPortrait());
    ASSERT_TRUE(Sees("Curtain"));
    // The assertions above end the test if the curtain is not in sight, so the pointer is not null
    // here.
    const Object& curtain = *FindNamed("Curtain");
    std::vector<std::string> texts;
    std::vector<std::string> pictures;
    bool isCovered = false;
    for (const Object* object : harness::ActiveObjects()) {
        if (!object->IsWithin(curtain)) continue;
        if (const Ref<Text> text = object->Get<Text>()) texts.push_back(text->text);
        if (const Ref<Sprite> sprite = object->Get<Sprite>()) {
            pictures.push_back(sprite->image.name());
            // The name is kept even then, but without an image there is no pivot or size to
            // measure.
            if (!sprite->image) continue;
            // A zero size stands for the image's own size.
            const Vec2 size = sprite->size == Vec2{} ? sprite->image.size() : sprite->size;
            // The pivot is a fraction of the size: at (0.5, 0.5) and 200 by 100 the low corner is
            // (-100, -50) and the high one (100, 50).
            const Vec2 low = -sprite->image.region().pivot * size;
            const Rect drawn = ToScreen(*object).Bounds({low, low + size});
            // The union equals the drawn area only if the screen adds nothing to it. One sprite
            // has to cover the screen alone; two halves would not count.
            isCovered |= drawn.Union(Screen::Bounds()) == drawn;
        }
    }
    EXPECT_TRUE(isCovered);
    EXPECT_THAT(texts, Contains("Bay lên"));
    EXPECT_THAT(pictures, Contains("hub/balloon"));
    Wait(0.5f);
    EXPECT_EQ(SceneName(), "RiseGame");
}

TEST_F(HubTest, TheCarouselHighlightsTheEntryThatIsDraggedOrWheeledToTheMiddle) {
    OpenHub();
    const auto expectInMiddle = [this](const char* entry, const char* before) {
        // Gives the movement time to come to rest, since the position and scales below are
        // compared exactly.
        Wait(1);
        EXPECT_EQ(FindNamed(entry)->position().x, 0);
        EXPECT_EQ(FindNamed(entry)->scale().x, 1.3f);
        EXPECT_EQ(FindNamed(before)->scale().x, 1);
        EXPECT_EQ(Take("sound").back(), "quiz/carousel");
    };
    Drag({0, -130}, {-200, -130}, 1);
    expectInMiddle("PlayHero", "PlayTrap");
    // Starts from where the drag ended: the entry that was just in the middle must now be back at
    // scale 1.
    Input::Feed(WheelTurn{-2});
    expectInMiddle("PlayTank", "PlayHero");
}

TEST_F(HubTest, BackClosesOneDialogAndAGoodRatingLeadsToTheStore) {
    OpenHub();
    // Naming std::pair in the first element lets the type of the list be deduced; the plain braces
    // after it convert to that type.
    for (const auto& [button, dialog] : {std::pair{"OnAddRubyButtonClick", "AddRubyDialog"},
                                         {"OnRankButtonClick", "NoticeDialog"},
                                         {"OnVoteButtonClick", "RateDialog"},
                                         {"OnBackButtonClick", "ExitDialog"}}) {
        Tap(button);
        EXPECT_TRUE(Shows(dialog));
        PressKey("Escape");
        // The dimmer stands for whichever dialog was open, so one check serves all four.
        EXPECT_FALSE(Shows("Dimmer")) << dialog;
    }

    Take("analytics");
    Tap("OnVoteButtonClick");
    Tap("OnRateDialogStar3Click");
    // Three stars open no page even after this wait, and the dialog stays open, as the next tap
    // needs it.
    Wait(3);
    EXPECT_THAT(Take("url"), IsEmpty());
    Tap("OnRateDialogStar5Click");
    EXPECT_EQ(TextOf("ResponseText"), "Thank you, please help me review on Store! :)");
    Wait(2.5f);
    EXPECT_FALSE(Shows("RateDialog"));
    EXPECT_EQ(Take("url").size(), 1);
    EXPECT_THAT(Take("analytics"), ElementsAre("Rating|InApp|Out 3", "Rating|InApp|Out5"));
}

TEST_F(HubTest, TheRatingDialogSaysWhatToDoInItsLowerHalfAndAnswersThere) {
    OpenHub();
    const auto lowerTexts = [] {
        const Object& panel = *FindNamed("RateDialog")->Find("Panel");
        std::vector<std::string> texts;
        for (const Object* object : harness::ActiveObjects()) {
            const Ref<Text> text = object->Get<Text>();
            // A smaller y is lower on the screen, so this keeps the texts whose origin lies below
            // the middle of the panel.
            if (text && object->IsWithin(panel) && ToScreen(*object).origin.y < ToScreen(panel).origin.y)
                texts.push_back(text->text);
        }
        return texts;
    };
    for (const int stars : {2, 5}) {
        Tap("OnVoteButtonClick");
        Wait(0.5f);
        EXPECT_THAT(lowerTexts(), ElementsAre("Chạm vào sao để chấm điểm nhé!"));
        Tap(fmt::format("OnRateDialogStar{}Click", stars));
        // One element again: the response takes the place of the prompt and is not added to it.
        EXPECT_THAT(lowerTexts(), ElementsAre(TextOf("ResponseText")));
        Tap("OnRateDialogCloseClick");
    }
}

TEST_F(HubTest, TheSayingsGoRoundAndAStrayIndexReadsAsTheFirst) {
    OpenHub();
    const std::string first = TextOf("English");
    // Fixes the valid indices at 0 to 50, on which the stored values below rest.
    ASSERT_EQ(DataLoiHay::_dataLoiHay().size(), 51);
    for (const DataLoiHay::Saying& saying : DataLoiHay::_dataLoiHay()) {
        const TextStyle& style = FindNamed("English")->Get<Text>()->style;
        // Laying out shrinks a text until it fits its box, so the smaller of the two sizes shows
        // whether both languages stay readable.
        EXPECT_GE(std::min(LayOut(saying.english, style).size, LayOut(saying.vietnamese, style).size), 20)
            << saying.english;
    }

    // 50 is the last index, so the next wraps to 0. 51 and -7 lie outside the list and read as 0,
    // so the next is 1.
    for (const auto& [stored, next] : {std::pair{50, 0}, {51, 1}, {-7, 1}}) {
        Prefs::SetInt("LoiHay", stored);
        Load("MainScene");
        EXPECT_EQ(TextOf("English") == first, stored != 50);
        Tap("GoToStore");
        EXPECT_EQ(Take("analytics").back(), fmt::format("Rating|InApp|LoiHay:{}", next));
    }
}

TEST_F(HubTest, TheSideScenesLeadBackAndLeaveNothingBehind) {
    OpenHub();
    // Lets the hub settle before its objects are counted; the count at the end is also taken after
    // a wait.
    Wait(1);
    const std::size_t objects = harness::ActiveObjects().size();
    for (int i = 0; i < 5; ++i) Tap("ChangeBlackScreen");
    EXPECT_EQ(SceneName(), "black");
    Tap("BackMM");

    Load("TestAds");
    Wait(3.1f);
    EXPECT_TRUE(Shows("ShowAdmobVideoReady") && !Shows("ShowAdmobReady"));
    Tap("TestMyads");
    EXPECT_EQ(SceneName(), "Main");

    Load("Logo");
    Wait(5.2f);
    Tap("GoToStore");
    EXPECT_EQ(SceneName(), "MainScene");
    Wait(4);
    // The same number as at the start means that none of the visited scenes left an object behind.
    EXPECT_EQ(harness::ActiveObjects().size(), objects);
}

}  // namespace
}  // namespace shell
