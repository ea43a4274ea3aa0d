// Links, analytics, reminders, leaderboards and the ad networks.
#include <nlohmann/json.hpp>

#include "engine/core/event.h"
#include "engine/core/files.h"
#include "engine/core/ref.h"
#include "engine/core/strings.h"
#include "engine/platform/address.h"
#include "engine/platform/ads.h"
#include "engine/platform/analytics.h"
#include "engine/platform/leaderboards.h"
#include "engine/platform/links.h"
#include "engine/platform/prefs.h"
#include "engine/platform/reminders.h"
#include "tests/support/run_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Placement = VideoNetwork::Placement;

// Shared state lives for one test, not one launch: a test that launches twice finds in `heard`
// what both runs added, in the order it came.
class ServicesTest : public RunTest {
protected:
    void LaunchWith(std::string setting) {
        // The assignment replaces the settings of an earlier launch, so a test can go from offline
        // to online without carrying both. It has to come before Launch.
        options.settings = {std::move(setting)};
        Launch();
        StartAdNetwork("app");
    }

    /// The value at a JSON pointer in each line of a file of the profile.
    std::vector<std::string> Column(const std::string& file, const std::string& pointer) {
        const std::string text = ReadFile(profile.path() / file).value_or("");
        std::vector<std::string> values;
        // Trimming takes off the newline after the last record. Otherwise an empty piece could
        // reach the parser, which throws on empty text.
        for (const std::string_view line : Split(Trim(text), '\n')) {
            // Both `at` and the conversion to a string throw, so a record that lacks the field, or
            // holds a number there, fails the test instead of being skipped.
            values.push_back(nlohmann::json::parse(line).at(nlohmann::json::json_pointer(pointer)));
        }
        return values;
    }

    void Hear(Event<>& event, std::string name) {
        // The name is captured by value because the callback runs long after Hear has returned.
        event.Add(listener, [this, name] { heard.push_back(name); });
    }

    Referable listener;
    std::vector<std::string> heard;
};

TEST_F(ServicesTest, OnlyWebMailAndConfiguredAppLinksOpen) {
    LaunchWith("appSchemes=chat, shop,");
    for (const char* address : {"https://a.test/?id=1", "HTTP://a.test", "mailto:me@a.test", "shop://app/1", ""}) {
        OpenLink(address);
        EXPECT_THAT(Take("url"), ElementsAre(address));
    }
    // "http:x" has a web scheme but no host, and "social" is not among the configured schemes.
    for (const char* address : {"file:///etc/passwd", "javascript:go()", "/bin/sh", "--help", "http:x", "social://x"}) {
        OpenLink(address);
        ExpectError(address);
    }
    EXPECT_THAT(Take("url"), IsEmpty());
}

TEST(AddressTest, APlaceholderIsToldByItsHostAlone) {
    // Case, port, path, user and query do not matter: the second address has another @ in its
    // query, which must not move the host to b.test.
    for (const char* address : {"https://a.example.invalid:8/b", "mailto:me@Example.Invalid?subject=a@b.test"}) {
        EXPECT_TRUE(IsPlaceholder(address)) << address;
    }
    // Here the name stands in the query, or before the @ as a user, where it is not the host.
    for (const char* address : {"https://a.test/?id=example.invalid", "https://example.invalid@a.test", "", ":"}) {
        EXPECT_FALSE(IsPlaceholder(address)) << address;
    }
}

TEST(AddressTest, AServerIsToldByWhatItIsNotByHowItIsSpelled) {
    // A leading 0 makes a part octal, so 0177 is 127 and 014 is 12, and the last part of 127.12
    // fills the three remaining bytes. Port 80 is the default of http and 443 that of https, so
    // writing them out changes nothing.
    const std::pair<const char*, const char*> same[] = {
        {"http://127.0.0.12/a", "http://me@0177.0.0.014:080/b"},
        {"http://127.0.0.12", "HTTP://127.12"},
        {"https://[0:0::1]:8443", "https://[::1]:8443/"},
        {"https://Shop.Example.test/x", "https://shop.example.test:443?y"},
    };
    for (const auto& [address, other] : same) EXPECT_EQ(ServerIdentityOf(address), ServerIdentityOf(other)) << other;
    const std::pair<const char*, const char*> apart[] = {
        {"http://127.0.0.12", "http://127.0.0.12:81"},
        {"http://a.test", "https://a.test"},
        {"http://localhost", "http://127.0.0.1"},  // a name is not looked up
    };
    for (const auto& [address, other] : apart) EXPECT_NE(ServerIdentityOf(address), ServerIdentityOf(other)) << other;
}

TEST(AddressTest, EscapingLeavesNothingThatAQueryWouldMisread) {
    // The plus must become %2B, since a query may read a bare one as a space. The letter đ is
    // escaped as its two UTF-8 bytes, C4 and 91.
    EXPECT_EQ(EscapeForAddress("A_b c+d&e/\nđ"), "A_b%20c%2Bd%26e%2F%0A%C4%91");
}

TEST_F(ServicesTest, AnalyticsKeepTheLatestEventsWithinACap) {
    Launch();
    Analytics::LogEvent("Rating", "percent", 1);
    // The byte ff never occurs in UTF-8, and the JSON library by default throws when it writes
    // such a string. The event must reach the file all the same.
    Analytics::CustomEvent("Die", {{"Desc : ", "not UTF-8: \xff"}});
    EXPECT_THAT(Take("analytics"), ElementsAre("Rating|percent|1", "Die|Desc : |not UTF-8: \xff"));
    EXPECT_THAT(Column("analytics.jsonl", "/event"), ElementsAre("Rating", "Die"));

    // 2000 events with names of 1000 bytes come to over 2 MB, twice the cap checked below, so old
    // ones have to go while the newest stays last.
    for (int i = 1; i <= 2000; ++i) Analytics::LogEvent(std::string(1000, 'x'), "number", std::to_string(i));
    EXPECT_EQ(Column("analytics.jsonl", "/parameters/number").back(), "2000");
    std::uintmax_t total = 0;
    // Every file of the profile is added up, so splitting the log over several would not get round
    // the cap.
    for (const auto& file : std::filesystem::directory_iterator(profile.path())) total += file.file_size();
    EXPECT_LT(total, 1'000'000u);
}

TEST_F(ServicesTest, RemindersAreKeptAcrossRunsUntilCancelled) {
    Launch();
    ScheduleReminder({.delay = 60, .title = "Hi", .message = "one"});
    Launch();
    ScheduleReminder({.delay = 90, .title = "Hi", .message = "two"});
    EXPECT_THAT(Column("reminders.jsonl", "/message"), ElementsAre("one", "two"));
    CancelReminders();
    ScheduleReminder({.delay = 30, .title = "Hi", .message = "three"});
    EXPECT_THAT(Column("reminders.jsonl", "/message"), ElementsAre("three"));
    // Both runs are seen here, and "one" appears once: the second launch does not schedule a kept
    // reminder again.
    EXPECT_THAT(Take("notify"), ElementsAre("60|Hi|one", "90|Hi|two", "cancel", "30|Hi|three"));
}

TEST_F(ServicesTest, ABoardKeepsTheBestScoreReportedWhileSignedIn) {
    std::vector<bool> results;
    const auto note = [&results](bool succeeded) { results.push_back(succeeded); };
    LaunchWith("network=offline");
    Leaderboards::SignIn(note);
    Frames(1);
    // Nobody is signed in, so this 99 fails. It must not become the best score either, which is
    // why it is higher than all the later ones.
    Leaderboards::ReportScore("tiles", 99, note);
    Frames(1);

    LaunchWith("network=online");
    Leaderboards::SignIn(note);
    // The two failures are from the offline run. The new sign-in has not answered yet, because its
    // answer comes with a later frame.
    EXPECT_THAT(results, ElementsAre(false, false));
    Frames(1);
    // All three scores are sent on, but the 7 after the 9 must not lower the best one that is
    // kept.
    for (const int score : {5, 9, 7}) Leaderboards::ReportScore("tiles", score, note);
    Frames(1);
    EXPECT_THAT(results, ElementsAre(false, false, true, true, true, true));
    EXPECT_THAT(Take("score"), ElementsAre("tiles|5", "tiles|9", "tiles|7"));
    EXPECT_EQ(Prefs::GetInt("leaderboard:tiles"), 9);
}

TEST_F(ServicesTest, NothingFillsWithAdsOffOrOffline) {
    for (const char* setting : {"ads=off", "network=offline"}) {
        LaunchWith(setting);
        InterstitialAd ad;
        ad.failedToLoad.Add(listener, [this](const std::string& message) { heard.push_back(message); });
        ad.Load("unit");
        Wait(1);
        // Showing an ad that did not load leaves no trace: the only line taken below is that of
        // the load.
        ad.Show();
        EXPECT_FALSE(VideoNetwork::IsReady(Placement::standard));
        EXPECT_THAT(Take("ad"), ElementsAre("interstitial|first|unfilled"));
    }
    EXPECT_THAT(heard, ElementsAre("No fill", "Network error"));
}

TEST_F(ServicesTest, ABannerShowsWhileItIsLoadedWantedAndAlive) {
    LaunchWith("ads=on");
    // This temporary is destroyed at the end of the statement, while its load is still under way,
    // and must add no line to those taken below.
    BannerAd().Load("dropped while it loads");
    {
        BannerAd banner;
        banner.Load("unit");
        // Hidden before it has loaded, the banner loads but does not appear.
        banner.Hide();
        Wait(1);
        EXPECT_THAT(Take("ad"), ElementsAre("banner|first|loaded"));
        banner.Show();
        // The second Show changes nothing, so one "shown" is expected. The "hidden" after it comes
        // from the end of the scope, which destroys the banner.
        banner.Show();
    }
    EXPECT_THAT(Take("ad"), ElementsAre("banner|first|shown", "banner|first|hidden"));
}

TEST_F(ServicesTest, AVideoHasTheScreenToItselfRewardsBeforeItClosesAndIsUsedUp) {
    LaunchWith("ads=on");
    RewardedVideoAd& video = RewardedVideoAd::Shared();
    Hear(video.opening, "opening");
    Hear(video.rewarded, "rewarded");
    Hear(video.closed, "closed");
    const auto note = [this](VideoNetwork::Result result) {
        heard.push_back(result == VideoNetwork::Result::finished ? "second finished" : "second did not");
    };
    InterstitialAd interstitial;
    interstitial.Load("unit");
    video.Load("unit");
    Wait(1);

    video.Show();
    // The rewarded video already has the screen, so this call and the next are turned down. The
    // interstitial is not used up by it and is still ready afterwards.
    interstitial.Show();
    VideoNetwork::Show(Placement::rewardedVideo, {listener, note});
    Wait(6);
    EXPECT_FALSE(video.ready());
    EXPECT_TRUE(interstitial.ready());

    // The network has a further video although the one loaded through `video` is spent. It is not
    // ready while that plays, and is again by the end of the wait, without a call to load.
    VideoNetwork::Show(Placement::rewardedVideo, {listener, note});
    EXPECT_FALSE(VideoNetwork::IsReady(Placement::rewardedVideo));
    Wait(7);
    EXPECT_TRUE(VideoNetwork::IsReady(Placement::rewardedVideo));
    EXPECT_THAT(heard, ElementsAre("opening", "second did not", "rewarded", "closed", "second finished"));
}

}  // namespace
}  // namespace engine
