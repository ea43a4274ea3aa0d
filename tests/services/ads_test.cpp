// The pacing of interstitials, their three sources, and the other services that games call.
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/prefs.h"
#include "services/ads/ads_all.h"
#include "services/data_game.h"
#include "services/messages/text_appear.h"
#include "services/social/google_play.h"
#include "services/social/sharing.h"
#include "tests/support/app_test.h"

namespace services {

using engine::FindNamed;
using engine::Prefs;
using engine::Split;
using engine::Time;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Offers breaks at chosen moments of the app's clock and judges the pacing by the analytics events
// that each one leaves.
class AdsTest : public AppTest {
protected:
    /// Offers a break after that long, and gives the analytics values that it brings.
    std::vector<std::string> BreakAfter(float seconds) {
        Wait(seconds);
        // Drops the events gathered during the wait, so that only those of the break itself are
        // returned.
        Take("analytics");
        AdsAll::Instance->ShowInterstitial();
        std::vector<std::string> values;
        // Keeps the last field of each event: Myads|NativeAds|pack.b would give pack.b.
        for (const std::string& event : Take("analytics")) values.emplace_back(Split(event, '|').back());
        return values;
    }
};

TEST_F(AdsTest, ABreakGetsAnAdOnlyAMinuteAfterTheLastAttempt) {
    OpenHub();
    EXPECT_THAT(BreakAfter(100), IsEmpty());  // the run's first only starts the clock
    EXPECT_THAT(BreakAfter(59), IsEmpty());
    EXPECT_FALSE(Prefs::Has("AdsManager_FirstInterstitial8"));
    // 59 + 1.1 s puts this just over a minute after the first offer, which shows that the refused
    // offer in between did not start the clock again.
    EXPECT_THAT(BreakAfter(1.1f), ElementsAre("CallShow", "AdsAdmob"));
    // The default of -1 tells a saved 0 from a value that was never written.
    EXPECT_EQ(Prefs::GetInt("AdsManager_FirstInterstitial8", -1), 0);
    Tap("CloseAd");
    EXPECT_THAT(BreakAfter(30), IsEmpty());
    EXPECT_THAT(BreakAfter(30), ElementsAre("CallShow", "AdsAdmob"));

    // The first network loads only while the app runs, so a minute spent under its ad leaves it without another.
    Wait(60);
    Tap("CloseAd");
    // No further wait is needed, as the minute under the ad already counts towards the pacing.
    EXPECT_THAT(BreakAfter(0), ElementsAre("CallShow", "OrvexAds"));
    EXPECT_TRUE(Shows("CloseAd"));
}

TEST_F(AdsTest, WithoutTheNetworksTheAppsOwnInterstitialGoesRoundItsList) {
    options.settings = {"ads=off"};
    OpenHub();
    // Uses up the first offer of the run, which brings no ad, so that each offer in the loop falls
    // a minute after an attempt.
    BreakAfter(0);
    for (const std::string app : {"dieusao", "quanpho", "hoiden", "dieusao"}) {
        EXPECT_THAT(BreakAfter(60), ElementsAre("CallShow", "InterMyAds"));
        // Stops game time, as a paused game would; the countdown has to reach its end all the
        // same.
        Time::SetScale(0);
        Wait(0.5f);
        EXPECT_EQ(TextOf("Countdown"), "5");
        // Comes too early, while the countdown still shows 5, and must neither close the ad nor
        // log anything: the single event expected below belongs to the later tap.
        Tap("CloseAds");
        Wait(5.5f);
        EXPECT_EQ(TextOf("Countdown"), "X");
        // One app is left through its advert instead of the close button, which must also shut the
        // interstitial and log its own name.
        const std::string button = app == "hoiden" ? "ClickAds" : "CloseAds";
        Tap(button);
        EXPECT_THAT(Take("analytics"),
                    ElementsAre("Internstital|ShowInterstitial|" + button + "invalid.example." + app));
        EXPECT_FALSE(Shows("InterMyAds"));
    }
}

TEST_F(AdsTest, WithNoSourceThePacingIsSpentAllTheSame) {
    for (const auto& [setting, value] : {std::pair{"ads=off", "Noads_HasWify"}, {"network=offline", "Noads_NoWify"}}) {
        // The list names an asset that yields no apps, so the app's own interstitial cannot step
        // in for the networks.
        options.settings = {setting, "promoList=asset:nothing.txt"};
        OpenHub();
        BreakAfter(0);
        EXPECT_THAT(BreakAfter(60), ElementsAre("CallShow", value));
        // An attempt that found nothing to show still restarts the minute, so an offer 59 s later
        // is refused without an event.
        EXPECT_THAT(BreakAfter(59), IsEmpty());
    }
}

TEST_F(AdsTest, AVideoAskedForWhenNoneIsReadySaysSo) {
    options.settings = {"ads=off"};
    OpenHub();
    AdsAll::Instance->ShowVideo();
    Frames(1);
    EXPECT_TRUE(Shows("MyTipView"));
    EXPECT_EQ(TextOf("MyTipView"), AdsAll::noVideoYet);
}

TEST_F(AdsTest, TheLeaderboardCardShowsTheBestScoreThatWasPosted) {
    OpenHub();
    // The lower score comes last, so a card that showed the latest post would read 50.
    for (const int score : {70, 50}) GooglePlay::PostScoreID(DataGame::LeaderboardIDKimbaro, score);
    Tap("ShowLeaderBoard");
    EXPECT_EQ(TextOf("Best"), "70");
    PressKey("Escape");
    // One press closes the card and goes no further; if it also reached the hub, the exit dialog
    // would be up.
    EXPECT_FALSE(Shows("Leaderboard") || Shows("ExitDialog"));
}

TEST_F(AdsTest, TheShareTextAndTheMailAreWellFormed) {
    OpenHub();
    ShareIntent::shareApp();
    EXPECT_THAT(Take("share"), ElementsAre("Download Castorwynde from https://store.example.invalid/apps/details"
                                           "?id=invalid.example.castorwynde&hl=en"));
    SendMail::EmailUs();
    // The slash must arrive as %2F and each space as %20, or the subject and body would not
    // survive as parts of a query.
    EXPECT_THAT(Take("url"), ElementsAre(HasSubstr("?subject=FEEDBACK%2FSUGGESTION&body=Please%20Enter%20your")));
}

TEST_F(AdsTest, TheTestPanelsTwelveMarksLightOnlyForTheSourcesThatItWatches) {
    struct Mark {
        const char* name;
        const char* caption;
        bool atStart, readyAfterThreeSeconds;  // the second with the ad networks on
    };
    constexpr Mark marks[] = {
        {"ShowAdmobReady", "Mạng 1 · toàn màn hình", false, false},
        {"ShowAdmobVideoReady", "Mạng 1 · video", false, true},
        {"SOrvexAdsReady", "Mạng 2 · mặc định", false, true},
        {"ShowOrvexVideoReady", "Mạng 2 · video thưởng", false, true},
        {"ShowFBReady", "Mạng 3 · toàn màn hình", false, false},
        {"FBVideoReady", "Mạng 3 · video", false, false},
        {"OtherAdsReady", "Mạng 4 · toàn màn hình", false, false},
        {"OtherVideoReady", "Mạng 4 · video", true, true},
        {"ReQuestAllAdsReady", "Mọi nguồn · tải toàn màn hình", true, true},
        {"ShowAllAdsReady", "Mọi nguồn · hiện toàn màn hình", true, true},
        {"ReQuestAllVideoReady", "Mọi nguồn · tải video", true, true},
        {"ShowAllVideoReady", "Mọi nguồn · hiện video", false, true},
    };
    for (const bool ads : {true, false}) {
        options.settings = {ads ? "ads=on" : "ads=off"};
        OpenHub();
        Load("TestAds");
        for (const Mark& mark : marks) {
            // The slot carries the caption whether or not the source is ready; the object with the
            // bare name is the mark, and shows only when it is.
            EXPECT_EQ(TextOf(mark.name + std::string("Slot")), mark.caption);
            EXPECT_EQ(Shows(mark.name), mark.atStart) << mark.name;
        }
        Wait(3.1f);
        for (const Mark& mark : marks) {
            // With the networks off, waiting must change nothing, so the starting state is
            // expected a second time.
            EXPECT_EQ(Shows(mark.name), ads ? mark.readyAfterThreeSeconds : mark.atStart) << mark.name;
        }
    }
}

TEST_F(AdsTest, FloatingMessagesRiseBlinkAndGoBackToAPoolThatGrows) {
    OpenHub();
    // Three messages last 1 s and the blinking one 2 s, so all four are out at once and the pool
    // has to grow to four copies.
    for (int i = 0; i < 3; ++i)
        TextAppear::ShowMeesergerText("up", 0, 1, 0, TextAppear::COLORRED, TextAppear::MOVE_UP, 1);
    TextAppear::ShowMeesergerText("blink", 0, 0, 0, TextAppear::COLORRED, TextAppear::MOVE_BLIND, 2);
    Wait(0.8f);
    EXPECT_NEAR(FindNamed("TextAppear")->position().y, 1.45f, 0.03f);
    Wait(0.35f);
    // At 1.15 s the rising ones have ended, while the blinking one is merely in a dark phase: it
    // is back at 1.45 s and gone for good at 2.05 s.
    EXPECT_THAT(Texts(), testing::Not(testing::Contains(testing::AnyOf("up", "blink"))));
    Wait(0.3f);
    EXPECT_THAT(Texts(), testing::Contains("blink"));
    Wait(0.6f);
    EXPECT_FALSE(Shows("TextAppear"));
    // The copies are still there after the last message has ended, which shows that they were
    // returned and not destroyed.
    EXPECT_EQ(PoolForAds::current->Copies(0).size(), 4);
}

}  // namespace
}  // namespace services
