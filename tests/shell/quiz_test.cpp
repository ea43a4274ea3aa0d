// The quiz, played through its real screens.
#include <map>
#include <set>

#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/render/drawing.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/render/text_layout.h"
#include "engine/render/visual.h"
#include "shell/loading_controller.h"
#include "shell/m_settings.h"
#include "shell/quiz/game_controller.h"
#include "tests/support/app_test.h"

namespace shell {

using engine::AssetPath;
using engine::CaptureScreen;
using engine::DecodePng;
using engine::FindNamed;
using engine::Input;
using engine::Int2;
using engine::KeyDown;
using engine::KeyUp;
using engine::LayOut;
using engine::Object;
using engine::Picture;
using engine::Pixel;
using engine::Prefs;
using engine::ReadFile;
using engine::Rect;
using engine::Sprite;
using engine::Text;
using engine::TextStyle;
using engine::Time;
using engine::ToScreen;
using engine::Trim;
using engine::Vec2;
using engine::WriteFile;

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Plays the quiz by tapping named buttons and reading the texts on screen, then compares the
// outcome with the question lists, the settings and the logged lines. Answer finds the shown
// question in the current pack to choose a right or a wrong button; PassQuestions and
// RunOutOfTurns repeat it to reach a streak or the out-of-turns dialog. OpenHubWith puts other
// question files in place while the app is loading, for tests that need records of their own. The
// remaining helpers measure where objects are drawn, and launching again on the same profile shows
// what is kept.
class QuizTest : public AppTest {
protected:
    /// Answers as a player who knows the questions would: by what is on the screen.
    void Answer(bool rightly) {
        const std::vector<Question>& pack = LoadingController::CurrentQuestionList();
        // Compares the whole text of the label, so two questions with the same wording could not
        // be told apart.
        const auto question = std::ranges::find(pack, TextOf("QuestionText"), &Question::question);
        // A failed assertion returns from this helper only; the caller runs on unless it asks
        // HasFatalFailure.
        ASSERT_NE(question, pack.end());
        // The wrong choice is the next button round: 1 gives 2, and 4 gives 4 % 4 + 1 = 1, so it
        // never meets the right one.
        Tap(fmt::format("Ans{}Click", rightly ? question->right_answer : question->right_answer % 4 + 1));
    }

    // After the last question of a pack, the final tap on the continue button leads to the finish
    // dialog.
    void PassQuestions(int count) {
        for (int i = 0; i < count; ++i) {
            Answer(true);
            Tap("OnPlayContinueClick");
        }
    }

    // Stops early when Answer has failed, as the turns would then no longer go down and the loop
    // would not end. With no turn left at the start it only waits for the dialog.
    void RunOutOfTurns() {
        while (Settings().currentLuotNgu > 0 && !HasFatalFailure()) Answer(false);
        // The dialog opens a moment after the last turn is spent, not in the same frame.
        Wait(0.5f);
        ASSERT_TRUE(Shows("HetLuotNguDialog"));
    }

    /// Opens the hub with those texts as the basic, normal and user files; an empty one is missing.
    void OpenHubWith(const std::array<std::string, 3>& files) {
        // Has to come first, as the paths are fields of the loading controller that the start
        // brings up. They are changed before the wait, during which the loading goes on.
        Boot();
        LoadingController& loading = *LoadingController::instance;
        const std::array paths{&loading.question0, &loading.question1, &loading.question2};
        for (int i = 0; i < 3; ++i) {
            *paths[i] = profile.path() / fmt::format("questions{}.json", i);
            // The path is changed even for an empty text, so the loading meets a missing file and
            // not the app's own questions.
            if (!files[i].empty()) WriteFile(*paths[i], files[i]);
        }
        Wait(2.1f);
        Tap("EnterMM");
    }

    /// A question record whose four answers are the question followed by 1 to 4, with `more` fields.
    /// Where it is drawn on the screen: a sprite at its size, a text as it is laid out, a panel or a plate by its
    /// sprite.
    static Rect Drawn(const Object& object) {
        // A text is measured by its layout and anything else by its sprite, so an object with
        // neither cannot be passed. The scale comes in through ToScreen, so a pulsing label is
        // measured as large as it is drawn.
        const Vec2 size = object.Get<Text>() ? object.Get<Text>()->layout().extent : object.Get<Sprite>()->size;
        return ToScreen(object).Bounds(Rect::Around({}, size));
    }

    // The union is no larger than the outer area only if the inner one lies within it; touching
    // edges count as inside.
    static bool Holds(const Rect& outer, const Rect& inner) { return outer.Union(inner) == outer; }

    // The right_answer has to come in `more`, which may not be empty, as a comma stands before it.
    static std::string Record(std::string_view question, std::string_view more) {
        return fmt::format(R"({{"question": "{0}", "answer1": "{0} 1", "answer2": "{0} 2", "answer3": "{0} 3",
                                 "answer4": "{0} 4", {1}}})",
                           question, more);
    }
};

TEST_F(QuizTest, AFirstLaunchPlaysThroughAStreakOfFiveToTheRatingPrompt) {
    Boot();
    Wait(1);
    EXPECT_EQ(TextOf("ProgressText"), "50.00%");
    EXPECT_FALSE(Shows("GoToStore"));
    // Too early: the bar is only half way, and the tap must not leave the loading screen, whose
    // text is read a second later.
    Tap("EnterMM");
    Wait(1);
    EXPECT_EQ(TextOf("LoadingText"), "Touch screen to continue");
    EXPECT_FALSE(Shows("Slider") || Shows("ProgressText"));
    Tap("EnterMM");
    EXPECT_THAT(Take("notify"), ElementsAre("cancel", "86400|Castorwynde|Let make your brain free!",
                                            "160000|Castorwynde|Let make you happy!",
                                            "259200|Castorwynde|Let play again!", "459200|Castorwynde|We miss you!"));
    Tap("OnPlayButtonClick");
    // Nothing has been taken from this channel since the start, so these are all its lines, in
    // order.
    EXPECT_THAT(Take("analytics"),
                ElementsAre("QuayLaiGame|SoLan|Quaylai:0", "Rating|InApp|StartLoiHay:1", "Game|GLV|Click"));
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Số lượt ngu: 5", "Tác giả: Sưu tầm", "Đúng liên tiếp: 0", "10"}));

    PassQuestions(5);
    ASSERT_TRUE(Shows("RateDialog"));
    EXPECT_EQ(Take("analytics").back(), "BestScore|Score|: 5");
    Tap("OnRateDialogStar5Click");
    EXPECT_THAT(Take("analytics"), ElementsAre("Rating|InApp|In 5"));
    // Together with the next wait this places the opening of the page between 3 and 3.2 seconds
    // after the tap.
    Wait(3);
    EXPECT_THAT(Take("url"), IsEmpty());
    Wait(0.2f);
    EXPECT_THAT(Take("url"), ElementsAre(HasSubstr("details?id=invalid.example.castorwynde")));

    Tap("OnPlayContinueClick");
    // A right answer earns one ruby, so the 10 at the start have become 15.
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"Đúng liên tiếp: 5", "Nhiều nhất: 5", "15"}));
}

TEST_F(QuizTest, AClosedRatingPromptReturnsOnlyAfterARestartAndNeverOffline) {
    OpenGame("OnPlayButtonClick");
    PassQuestions(5);
    PressKey("Escape");
    Tap("OnPlayContinueClick");
    // A second run of five in the same session, which must not be held up by the prompt that was
    // closed.
    PassQuestions(5);
    EXPECT_EQ(TextOf("HoanThanhText"), "Đúng liên tiếp: 10");

    for (const bool online : {true, false}) {
        // Settings are read at a launch, so they are set before OpenGame starts the app again.
        options.settings = {online ? "network=online" : "network=offline"};
        OpenGame("OnPlayButtonClick");
        PassQuestions(5);
        EXPECT_EQ(Shows("RateDialog"), online);
    }
}

TEST_F(QuizTest, AWrongAnswerInTheSameFrameAfterTheRightOneCostsNoTurn) {
    OpenGame("OnPlayButtonClick");
    // Leaves one turn of the five, so a turn wrongly taken would show as 0 below.
    for (int i = 0; i < 4; ++i) Answer(false);
    // Wrong answers do not move on to another question, so the first of the list is still the one
    // on screen.
    const int right = LoadingController::CurrentQuestionList().front().right_answer;
    const std::array keys{std::to_string(right), std::to_string(right % 4 + 1)};
    for (const std::string& key : keys) {
        Input::Feed(KeyDown{key});
        Frames(1);
    }
    // Both releases are fed before another frame runs, so the two keys go up in the same frame,
    // the right one first.
    for (const std::string& key : keys) Input::Feed(KeyUp{key});
    Frames(2);
    Tap("OnPlayContinueClick");
    EXPECT_EQ(TextOf("LuotNguText"), "Số lượt ngu: 1");
}

TEST_F(QuizTest, OutOfTurnsRubiesBuyOneUntilTheyRunOut) {
    OpenGame("OnPlayButtonClick");
    // The sixth answer finds no turn left, and the count must stop at 0 and not go below it.
    for (int i = 0; i < 6; ++i) Answer(false);  // the last is too quick for the dialog
    EXPECT_EQ(TextOf("LuotNguText"), "Lượt ngu: 0");

    // A turn costs five rubies, so the ten at the start buy two: 10 - 5 = 5, then 5 - 5 = 0.
    for (const char* rubies : {"5", "0"}) {
        RunOutOfTurns();
        Tap("OnAddLuotChoiRubyClick");
        EXPECT_EQ(TextOf("RubyText"), rubies);
        EXPECT_EQ(TextOf("LuotNguText"), "Số lượt ngu: 1");
    }
    RunOutOfTurns();
    // With nothing left to pay with, the tap brings up a dialog that tells the balance and gives
    // no turn.
    Tap("OnAddLuotChoiRubyClick");
    EXPECT_EQ(TextOf("CurrentRubyText"), "Bạn đang có 0 ruby");
    PressKey("Escape");
    Wait(0.5f);

    const std::size_t packSize = LoadingController::CurrentQuestionList().size();
    Tap("OnHetLuotNguDialogReplayButtonClick");
    EXPECT_EQ(TextOf("LuotNguText"), "Số lượt ngu: 5");
    // Playing again must not add the questions to the list a second time.
    EXPECT_EQ(LoadingController::CurrentQuestionList().size(), packSize);
}

TEST_F(QuizTest, OnlyAWatchedVideoGivesATurnAlsoAfterTheScreenHasClosed) {
    OpenGame("OnPlayButtonClick");
    RunOutOfTurns();
    Tap("OnAddLuotChoiVideoAdsClick");
    EXPECT_TRUE(Sees("Card"));
    EXPECT_FALSE(Sees("HetLuotNguDialog")) << "no ribbon or edge of it shows round the card";
    // Closed before its end, the video gives nothing, and the label still reads 0.
    Tap("CloseAd");
    EXPECT_TRUE(Sees("HetLuotNguDialog"));
    EXPECT_EQ(TextOf("LuotNguText"), "Lượt ngu: 0");

    Tap("OnAddLuotChoiVideoAdsClick");  // the first network is still loading its next
    EXPECT_EQ(Take("analytics").back(), "Internstital|Video|Orvex");
    // Just long enough for the video to run to its end, which alone gives the turn.
    Wait(5.1f);
    EXPECT_EQ(TextOf("LuotNguText"), "Lượt ngu: 1");

    RunOutOfTurns();
    Tap("OnAddLuotChoiVideoAdsClick");
    EXPECT_EQ(Take("analytics").back(), "Internstital|Video|AdsAdmob");
    // Leaves the quiz while the video is still running, so the reward arrives without the screen
    // that asked for it.
    Load("MainScene");
    Wait(5.1f);
    // Read from the settings, as the label went away with the quiz screen.
    EXPECT_EQ(Settings().currentLuotNgu, 1);
}

TEST_F(QuizTest, WithNoVideoToBeHadANoticeShowsForTwoSeconds) {
    options.settings = {"ads=off"};
    OpenGame("OnPlayButtonClick");
    RunOutOfTurns();
    Tap("OnAddLuotChoiVideoAdsClick");
    EXPECT_TRUE(Shows("WarningTryVideoLateText"));
    Wait(2);
    // The notice goes by itself, while the dialog under it stays open for another choice.
    EXPECT_FALSE(Shows("WarningTryVideoLateText"));
    EXPECT_TRUE(Shows("HetLuotNguDialog"));
}

TEST_F(QuizTest, TheLabelsPulseInsideTheirPillsAndTheNoVideoNoticeStaysInItsDialog) {
    options.settings = {"ads=off"};
    OpenGame("OnPlayButtonClick");
    // Over the pulse that has just begun on each.
    const auto expectPulsesInside = [this](std::initializer_list<const char*> names) {
        // Keeps the greatest scale seen for each label, starting at 0, to prove at the end that a
        // pulse really took place while the areas were compared.
        std::map<std::string, float> largest;
        for (int frame = 0; frame < 24; ++frame) {
            for (const char* name : names) {
                Object& label = *FindNamed(name);
                Object& pill = *label.parent();
                largest[name] = std::max(largest[name], label.localScale().x);
                // Checked in each frame and not only at the peak, since label and pill may move
                // differently.
                EXPECT_TRUE(Holds(Drawn(pill), Drawn(label))) << name << " in frame " << frame;
                EXPECT_FALSE(Drawn(*pill.Find("Icon")).Overlaps(Drawn(label))) << name << " in frame " << frame;
            }
            Frames(1);
        }
        for (const char* name : names) EXPECT_GT(largest[name], 1.6f) << name;
    };
    // Losing a turn makes the turns label pulse alone; buying one with rubies makes both labels
    // pulse.
    Answer(false);
    expectPulsesInside({"LuotNguText"});
    RunOutOfTurns();
    Tap("OnAddLuotChoiRubyClick");
    expectPulsesInside({"LuotNguText", "RubyText"});

    RunOutOfTurns();
    Tap("OnAddLuotChoiVideoAdsClick");
    const Object& notice = *FindNamed("WarningTryVideoLateText");
    // The notice has to fit the panel, not just the screen.
    EXPECT_TRUE(Holds(Drawn(*FindNamed("HetLuotNguDialog")->Find("Panel")), Drawn(notice)));
    EXPECT_TRUE(Sees("WarningTryVideoLateText"));
}

TEST_F(QuizTest, TheExitDialogOpensAloneOverTheOutOfTurnsOneWhichComesBackAfter) {
    OpenGame("OnPlayButtonClick");
    const auto homeButtonLight = [] {  // in the middle of the screen's way home, which lies in the top left corner
        // The sum of the three channels serves as brightness; the point has to stay inside the
        // button if the layout changes.
        const Pixel pixel = CaptureScreen().At(54, 46);
        return pixel.r + pixel.g + pixel.b;
    };
    // Measured before the dialog opens, as the value to compare the dimmed button with.
    const int light = homeButtonLight();
    RunOutOfTurns();
    EXPECT_LT(homeButtonLight(), light / 2) << "under the dimmer with the rest";
    Tap("OnBackButtonClick");  // the dialog's own
    Wait(0.3f);
    EXPECT_TRUE(Sees("ExitDialog"));
    // Shows is true for a dialog that is open even when it is hidden, while Sees asks whether it
    // is in sight. The out-of-turns dialog has to stay open behind the other.
    EXPECT_TRUE(Shows("HetLuotNguDialog") && !Sees("HetLuotNguDialog"));

    Tap("OnExitDialogCancelButtonClick");
    EXPECT_TRUE(Sees("HetLuotNguDialog"));
    // Proves that the dialog works again after its return, and is not merely drawn.
    Tap("OnAddLuotChoiRubyClick");
    EXPECT_EQ(TextOf("LuotNguText"), "Số lượt ngu: 1");
}

TEST_F(QuizTest, BackPressedJustBeforeTheOutOfTurnsDialogWorksTheExitDialogInSight) {
    OpenGame("OnPlayButtonClick");
    while (Settings().currentLuotNgu > 1) Answer(false);
    // Spends the last turn, which sets the out-of-turns dialog on its way.
    Answer(false);
    PressKey("Escape");  // while the out-of-turns dialog is on its way
    Wait(0.5f);
    EXPECT_TRUE(Sees("HetLuotNguDialog"));
    EXPECT_FALSE(Sees("ExitDialog"));

    // This press has to bring the exit dialog into sight, and the next one has to close it and
    // uncover the dialog behind.
    PressKey("Escape");
    Wait(0.3f);
    EXPECT_TRUE(Sees("ExitDialog"));
    EXPECT_FALSE(Sees("HetLuotNguDialog"));
    PressKey("Escape");
    Wait(0.3f);
    EXPECT_FALSE(Shows("ExitDialog"));
    EXPECT_TRUE(Sees("HetLuotNguDialog"));
}

TEST_F(QuizTest, RubiesBestStreakAndSoundSurviveARestart) {
    OpenHub();
    Tap("OnSoundButtonClick");
    // Drops what was played up to the switch, so that the later check covers only the time with
    // the sound off.
    Take("sound");
    Tap("OnPlayButtonClick");
    // Costs a turn but no ruby; the two right answers after it make a streak of 2 and 10 + 2 = 12
    // rubies.
    Answer(false);
    PassQuestions(2);

    OpenHub();
    EXPECT_EQ(TextOf("RubyText"), "12");
    Tap("LoadScene:2");
    EXPECT_EQ(TextOf("OnNormalPackClickStatus"),
              fmt::format("Đúng nhiều nhất: 2 / {}", LoadingController::NormalQuestionList().size()));
    Tap("OnUserPackClick");
    EXPECT_EQ(TextOf("PackText"), "Gói câu hỏi NHỨC ÓC");
    EXPECT_THAT(Take("sound"), IsEmpty());
    // The number counts earlier games: a first game logs 0, and the restart finds the one played
    // before it.
    EXPECT_THAT(Take("analytics"), Contains("QuayLaiGame|SoLan|Quaylai:1"));
}

TEST_F(QuizTest, WhatIsSoundOfDamagedFilesIsPlayedToTheEndOfThePack) {
    // Records are counted from one. Of these eight only the first and the last are usable: the
    // second has a right answer outside 1 to 4, and a blank answer, as in the seventh, counts as
    // missing.
    const std::string twoSound = fmt::format(
        R"({{"error": 0, "data": [{}, {}, {{"question": 7, "right_answer": 1}}, [], {{"right_answer": 2}},
            {{"question": "D?", "answer1": "x", "answer2": "y", "answer3": "z", "right_answer": 1}},
            {{"question": "E?", "answer1": "x", "answer2": " ", "answer3": "z", "answer4": "w", "right_answer": 1}},
            {}]}})",
        Record("A?", R"("right_answer": 1, "explain": "  ")"), Record("B?", R"("right_answer": 5)"),
        Record("C?", R"("right_answer": 4, "explain": "Vì C.")"));
    // The basic file has a single record and no error field, and the user file breaks off inside
    // its list.
    OpenHubWith(
        {fmt::format(R"({{"data": [{}]}})", Record("Basic?", R"("right_answer": 2)")), twoSound, "{\"data\": ["});
    EXPECT_THAT(
        Take("error"),
        ElementsAre(HasSubstr("questions1.json: leaving out record 2: right_answer"), HasSubstr("record 3: question"),
                    HasSubstr("record 4"), HasSubstr("record 5: it has no question"),
                    HasSubstr("record 6: it has no answer4"), HasSubstr("record 7: it has no answer2"),
                    HasSubstr("questions2.json is malformed"), HasSubstr("only 1 of the 5")));

    Tap("OnPlayButtonClick");
    // The basic question comes first and then the two that are left of the normal file, in the
    // order of the files.
    for (const char* question : {"Basic?", "A?", "C?"}) {
        ASSERT_EQ(TextOf("QuestionText"), question);
        for (int answer = 1; answer <= 4; ++answer)
            EXPECT_THAT(Texts(), Contains(fmt::format("{} {}", question, answer)));
        Answer(true);
        // The string_view makes this compare the characters; two plain pointers would be compared
        // as addresses.
        if (question == std::string_view("A?")) {
            // The explanation of this record is only spaces, so the screen has to show some words
            // of its own.
            EXPECT_GT(Trim(TextOf("ExplainText")).size(), 0);
        }
        Tap("OnPlayContinueClick");
    }
    EXPECT_TRUE(Shows("FinishDialog"));
    Tap("OnOtherPackageClick");
    EXPECT_EQ(SceneName(), "MainScene");
}

TEST_F(QuizTest, APackAnsweredRightToTheEndIsAllOfTheBestStreak) {
    const auto file = [](std::initializer_list<const char*> questions) {
        std::string records;
        for (const char* question : questions) {
            records += (records.empty() ? "" : ", ") + Record(question, R"("right_answer": 3)");
        }
        return fmt::format(R"({{"data": [{}]}})", records);
    };
    options.settings = {"network=offline"};  // no rating prompt on the way
    OpenHubWith({file({"B1?", "B2?", "B3?", "B4?", "B5?"}), file({"N1?", "N2?"}), file({"U1?", "U2?"})});
    Tap("OnPlayButtonClick");
    // Five basic and two normal questions; those of the user file are not part of this pack.
    ASSERT_EQ(LoadingController::CurrentQuestionList().size(), 7);
    PassQuestions(7);
    EXPECT_TRUE(Shows("FinishDialog"));
    EXPECT_EQ(Take("analytics").back(), "BestScore|Score|: 7");

    OpenGame("OnPlayButtonClick");
    // Read after a fresh start, so the 7 must have been stored and not just kept in memory.
    EXPECT_EQ(Prefs::GetInt(MSettings::BEST_KEY_NORMAL, 0), 7);
    EXPECT_EQ(TextOf("TopText"), "Nhiều nhất: 7");
}

TEST_F(QuizTest, WithNoQuestionAtAllTheHubStaysAndSaysSo) {
    // Three ways to have no question: an empty list, a file that is no object and a missing file.
    // The first brings no error of its own, so the three lines are the malformed file, the
    // unreadable one and the count.
    OpenHubWith({R"({"data": []})", "[]", ""});
    EXPECT_THAT(Take("error"),
                ElementsAre(HasSubstr("malformed"), HasSubstr("cannot read"), HasSubstr("only 0 of the 5")));
    Tap("OnPlayButtonClick");
    EXPECT_EQ(SceneName(), "MainScene");
    EXPECT_TRUE(Shows("MyTipView"));
    EXPECT_FALSE(Shows("Banner"));
}

/// The largest difference of a channel between two pictures of a size. Drawn in strips, a picture may differ from one
/// drawn whole by a shade here and there.
int Difference(const Picture& one, const Picture& other) {
    int most = 0;
    // Walks the pixels of the first picture, so both must have the same size; the caller asserts
    // that before it compares.
    for (std::size_t i = 0; i < one.pixels.size(); ++i) {
        const Pixel a = one.pixels[i], b = other.pixels[i];
        most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    return most;
}

TEST_F(QuizTest, TheCameraButtonSavesTheScreenAsItWasWhenTheShotWasTakenAndSaysSo) {
    const std::filesystem::path file = profile.path() / "cache/Vesmir.png";
    const struct {
        Int2 window;
        bool rightly;  // the answer given after the shot is taken: a wrong one changes the turns label, a right one
                       // closes the screen
    } cases[] = {{{1280, 720}, false}, {{2560, 1440}, false}, {{1280, 720}, true}};
    for (const auto& [window, rightly] : cases) {
        SCOPED_TRACE(fmt::format("{} x {}, answering {}", window.x, window.y, rightly ? "rightly" : "wrongly"));
        options.window.size = window;
        // A picture left by the case before would end the wait below at once and be compared with
        // the wrong screen.
        std::filesystem::remove(file);
        OpenGame("OnPlayButtonClick");
        Tap("OnDoBanBeButtonClick");
        // The screen moves a little in every frame, as its stars twinkle and its buttons sway: those round the moment
        // of the shot, each with its seconds since the tap.
        const double tapped = Time::Now();
        std::vector<std::pair<double, Picture>> screens;
        while (Time::Now() < tapped + 0.45) {
            Frames(1);
            // Keeps only the frames from 0.35 to 0.45 seconds after the tap, as each capture holds
            // a whole screen.
            if (Time::Now() > tapped + 0.35) screens.emplace_back(Time::Now() - tapped, CaptureScreen());
        }
        // Given after the moment of the shot, so a picture taken too late would show the changed
        // screen and match none of the kept frames.
        Answer(rightly);
        // The file is written some time after the shot, so its appearance is awaited and not
        // expected in a given frame.
        ASSERT_TRUE(WaitUntil([&file] { return std::filesystem::exists(file); }));
        EXPECT_THAT(Texts(), Contains("Đã chụp lại câu hỏi."));

        const Picture saved = DecodePng(ReadFile(file).value()).value();
        ASSERT_EQ(saved.size, window);
        // Finds the kept frame that is closest to the saved picture; its time then tells when the
        // shot was taken.
        const auto shown = std::ranges::min_element(screens, {}, [&saved](const std::pair<double, Picture>& screen) {
            return Difference(saved, screen.second);
        });
        EXPECT_LE(Difference(saved, shown->second), 2);
        // Allows one and a half frames either way, which at 60 frames a second would be 0.025
        // seconds.
        EXPECT_NEAR(shown->first, 0.4, 1.5 / Time::framesPerSecond);
    }
}

TEST_F(QuizTest, TheQuestionsDifferSpreadTheirAnswersAndFitTheirBoxes) {
    OpenGame("OnPlayButtonClick");
    const TextStyle question = GameController::current->questionText->style;
    TextStyle answer = GameController::current->ans1Text->style;
    answer.size = GameController::current->answerSize;  // as each is laid out before the four are fitted together
    // The explanation appears only after a right answer, and its style is needed next.
    Answer(true);
    const TextStyle explanation = FindNamed("ExplainText")->Get<Text>()->style;

    std::set<std::string> seen;
    for (const auto& [name, least] : {std::pair{"basic", 30}, {"normal", 100}, {"user", 70}}) {
        const std::string text = ReadFile(AssetPath(fmt::format("questions/{}.json", name))).value();
        const std::vector<Question> list = DataResult::CreateFromJSON(text, name).data;
        EXPECT_GE(list.size(), least);
        for (const Question& q : list) {
            SCOPED_TRACE(q.question);
            const std::set answers{q.answer1, q.answer2, q.answer3, q.answer4};
            // The set is shared by the three files, so a question may not come back in another one
            // either.
            EXPECT_TRUE(seen.insert(q.question).second);
            // Equal answers would fall together in the set and leave fewer than four.
            EXPECT_EQ(answers.size(), 4);
            // The size after fitting: a text too long for its box is laid out smaller, and these
            // limits keep it readable.
            EXPECT_GE(LayOut(q.question, question).size, 30);
            EXPECT_GE(LayOut(q.explain, explanation).size, 28);
            for (const std::string& each : answers) EXPECT_GE(LayOut(each, answer).size, 24);
        }
        for (int button = 1; button <= 4; ++button) {
            // An even spread would give each button a quarter. In a list of 30 the bound is 30 / 5
            // = 6, so each must be right at least 7 times.
            EXPECT_GT(std::ranges::count(list, button, &Question::right_answer), list.size() / 5);
        }
    }
}

}  // namespace
}  // namespace shell
