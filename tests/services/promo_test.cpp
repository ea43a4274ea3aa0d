// The cross-promotion panel, fed by a real server.
#include <thread>

#include "engine/app.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/platform/prefs.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "services/promo/my_ads.h"
#include "tests/support/app_test.h"
#include "tools/loopback/forged_png.h"
#include "tools/loopback/loopback_server.h"

namespace services {

using engine::EncodePng;
using engine::FindNamed;
using engine::Picture;
using engine::Prefs;
using engine::Ref;
using engine::Sprite;

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Feeds the hub lists and icons from a loopback server, so a test can decide what each address
// answers, change it while the app runs, and count how often it was asked.
class PromoTest : public AppTest {
protected:
    std::string Record(const std::string& name, const std::string& link, const std::string& image) {
        // The name fills several fields, so Record("a") has the package pack.a, and its icon is
        // known as promo/pack.a. The line break after the star and the spaces round the image
        // address are there for the parser to trim.
        return fmt::format("*\n,key{0},{0},{1},pack.{0},5, {2} , About {0}.\n", name, link, image);
    }
    std::string Record(const std::string& name) {
        return Record(name, "https://store.invalid/" + name, server.Address("/" + name + ".png"));
    }
    void ServeIcon(const std::string& name) { server.Serve("/" + name + ".png", EncodePng(Picture({144, 144}))); }

    void OpenHubWith(const std::string& list) {
        // The setting must be in place before the hub opens, since that is when the app is started
        // with it.
        options.settings = {"promoList=" + server.Serve("/list", list)};
        OpenHub();
    }

    static int LoadedIcons() {
        const Ref<MyAds> ads = MyAds::GetInstance();
        int count = 0;
        for (int i = 0; i < ads->_numberAds(); ++i) count += ads->IconOf(i) ? 1 : 0;
        return count;
    }
    std::vector<std::string> IconRefusals() {
        std::vector<std::string> refusals;
        // Take empties the log, so a second call reports only the refusals made since the first.
        std::ranges::copy_if(Take("log"), std::back_inserter(refusals),
                             [](const std::string& line) { return line.starts_with("no icon for"); });
        return refusals;
    }

    static std::string ShownIcon() { return FindNamed("AppIcon")->Get<Sprite>()->image.name(); }

    LoopbackServer server;
};

TEST_F(PromoTest, TheIconsTakeTurnsOnceAFailedOneHasBeenFetchedAgain) {
    ServeIcon("a");
    // Text before the first star belongs to no record and must not disturb the list.
    OpenHubWith("ignored" + Record("a") + Record("b"));
    // Nothing is served for b yet, so five requests prove that the failed icon is retried, while a
    // keeps the place to itself.
    ASSERT_TRUE(Eventually([&] { return ShownIcon() == "promo/pack.a" && server.Requests("/b.png") >= 5; }));
    EXPECT_EQ(ShownIcon(), "promo/pack.a");

    ServeIcon("b");
    ASSERT_TRUE(Eventually([] { return ShownIcon() == "promo/pack.b"; }));
    Tap("ClickMyads");
    EXPECT_THAT(Take("url"), ElementsAre("https://store.invalid/b"));
    EXPECT_THAT(Take("analytics"), Contains("Myads|NativeAds|pack.b"));
    // Long enough for the turn to pass from b back to a.
    Wait(7);
    EXPECT_EQ(ShownIcon(), "promo/pack.a");
}

TEST_F(PromoTest, ARefusedIconIsSkippedAndTheOthersTakeTurnsWhileItRests) {
    ServeIcon("a");
    ServeIcon("b");
    const std::pair<const char*, std::string> refused[] = {
        {"too wide", server.Serve("/wide.png", EncodePng(Picture({257, 256})))},
        {"not a web address", "file:///etc/passwd"},
    };
    for (const auto& [why, address] : refused) {
        OpenHubWith(Record("a") + Record("b") + Record("c", "https://store.invalid/c", address));
        ASSERT_TRUE(Eventually([] { return ShownIcon() == "promo/pack.a"; })) << why;
        // Clears the refusals logged while the hub was starting, so the count below covers only
        // the 45 seconds watched.
        Take("log");
        std::vector<std::string> shown;
        for (int second = 0; second < 45; ++second) {
            Play(1);
            // Notes changes only: looks that find a, a, b, b, a are kept as a, b, a.
            if (shown.empty() || shown.back() != ShownIcon()) shown.push_back(ShownIcon());
        }
        // The matcher pairs each expected entry with a different one shown, so both icons must
        // have had at least two turns.
        EXPECT_THAT(shown, testing::IsSupersetOf({"promo/pack.a", "promo/pack.b", "promo/pack.a", "promo/pack.b"}))
            << why;
        EXPECT_THAT(shown, testing::Each(testing::AnyOf("promo/pack.a", "promo/pack.b"))) << why;
        EXPECT_THAT(IconRefusals(), testing::SizeIs(testing::Le(5))) << why << ": it rests, longer each time";
    }
}

TEST_F(PromoTest, AHostileListReachesNoLocalFileNorAnotherSavedValueAndEndsAtItsFirstMalformedRecord) {
    constexpr const char* rubyKey = "adsfjal.adsfasdf.adsf.ruby";
    Boot();
    Prefs::SetInt(rubyKey, 7);
    OpenHubWith(Record("a", "file:///etc/passwd", "asset:pictures/promo/kite.png") +
                fmt::format("*,{},b,https://store.invalid/b,pack.b,5,{},About b.", rubyKey, server.Address("/b.png")) +
                "*,k,c,l,p,many,i,d" + Record("d"));
    ASSERT_TRUE(Eventually([] { return MyAds::GetInstance()->_numberAds() > 0; }));
    Wait(10);
    // The third record has a word where the number belongs, so reading ends there and the
    // well-formed d after it is not taken.
    EXPECT_EQ(MyAds::GetInstance()->_numberAds(), 2);
    EXPECT_EQ(MyAds::GetInstance()->App(1).StateSave, 0);
    EXPECT_NE(MyAds::GetInstance()->App(1)._dbName, rubyKey);
    EXPECT_EQ(ShownIcon(), "");
    Tap("ClickMyads");
    // The link of a is a file address, so the tap opens an empty one instead.
    EXPECT_THAT(Take("url"), ElementsAre(""));
}

TEST_F(PromoTest, IconsThatClaimTooMuchAreRefusedFromTheirHeaderAndTheRestAreDecodedOneAFrame) {
    constexpr int forged = 2, real = 30;
    std::string list;
    for (int i = 0; i < forged + real; ++i) {
        const std::string name = fmt::format("app{}", i);
        if (i < forged)
            server.Serve("/" + name + ".png", PngClaiming({4096, 4096}));
        else
            ServeIcon(name);
        list += Record(name);
    }
    options.settings = {"promoList=" + server.Address("/list")};
    OpenHub();
    server.Serve("/list", list);  // from now on, in the hub

    int loaded = 0, mostInAFrame = 0;
    for (int frame = 0; frame < 1200 && loaded < real; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));  // lets several icons come in between two frames
        Frames(1);
        // The icons gained since the frame before; two decoded in one frame would make this 2.
        mostInAFrame = std::max(mostInAFrame, LoadedIcons() - loaded);
        loaded = LoadedIcons();
    }
    EXPECT_EQ(MyAds::GetInstance()->_numberAds(), forged + real);
    EXPECT_EQ(loaded, real);
    // Exactly 1: above it, decoding would be bunched into a frame, and 0 would mean that no icon
    // came at all.
    EXPECT_EQ(mostInAFrame, 1);
    EXPECT_THAT(IconRefusals(), ElementsAre(HasSubstr("claims 4096 x 4096"), HasSubstr("claims 4096 x 4096")));
}

TEST_F(PromoTest, AListRefusedForWhatItHoldsIsAskedForLessAndLessOftenAndAMissingOneEvery2s) {
    std::string list;
    // The records are well formed by themselves, so the oversized case can be refused only for the
    // megabyte of spaces added to them.
    for (int i = 0; i < 32; ++i) list += Record(fmt::format("app{}", i));
    const struct {
        const char* path;
        std::optional<std::string> body;
        int fewest, most;  // requests in half a minute, some of them made before the first answer is in
    } cases[] = {
        {"/oversized", list + std::string(1 << 20, ' '), 2, 6},
        {"/not-a-list", "<html>There is no list here.</html>", 2, 6},
        {"/missing", std::nullopt, 12, 20},
    };
    for (const auto& [path, body, fewest, most] : cases) {
        // A case without a body is only given an address, so the server has nothing to answer
        // there.
        options.settings = {"promoList=" + (body ? server.Serve(path, *body) : server.Address(path))};
        OpenHub();
        Play(30);
        EXPECT_EQ(MyAds::GetInstance()->_numberAds(), 0) << path;
        // A request every 2 s makes about 15 in half a minute, inside the 12 to 20 allowed for the
        // missing list; growing pauses keep the other two at 6 or fewer.
        EXPECT_GE(server.Requests(path), fewest) << path;
        EXPECT_LE(server.Requests(path), most) << path;
    }
}

TEST_F(PromoTest, AnIconRefusedForWhatItHoldsIsAskedForLessAndLessOftenAndAMissingOneEvery2s) {
    server.Serve("/forged.png", PngClaiming({4096, 4096}));
    server.Serve("/text.png", "<html>There is no picture here.</html>");
    // A valid picture with a megabyte of zeros behind it, so that its length alone is at fault.
    server.Serve("/large.png", EncodePng(Picture({144, 144})) + std::string(1 << 20, '\0'));
    // The connection fails before any request is sent, so attempts at this host are counted by
    // handshakes.
    LoopbackServer untrusted(LoopbackServer::Scheme::untrustedHttps);
    OpenHubWith(Record("forged") + Record("text") + Record("large") + Record("missing") +
                Record("untrusted", "https://store.invalid/untrusted", untrusted.Address("/untrusted.png")));
    Play(30);
    const std::pair<const char*, int> refusals[] = {
        {"/forged.png", server.Requests("/forged.png")},
        {"/text.png", server.Requests("/text.png")},
        {"/large.png", server.Requests("/large.png")},
        {"a host whose certificate fails", untrusted.Handshakes()},
    };
    for (const auto& [refused, requests] : refusals) {
        // At least two shows that a refused icon is tried again, and at most four that the pauses
        // grow, against twelve or more for the missing one.
        EXPECT_GE(requests, 2) << refused;
        EXPECT_LE(requests, 4) << refused;
    }
    EXPECT_GE(server.Requests("/missing.png"), 12);
    EXPECT_EQ(LoadedIcons(), 0);
}

TEST_F(PromoTest, IconsFromTwoHostsThatNeverAnswerHoldBackNoOther) {
    LoopbackServer stalling;  // takes the connection, and says nothing on it
    const UnacceptingHost unaccepting;
    std::string list;
    for (int i = 0; i < 32; ++i) {
        const std::string name = fmt::format("app{}", i);
        const std::string path = "/" + name + ".png";
        // Apps 0 to 3 stall, 4 to 7 belong to the host that does not accept, and 8 to 31 are the
        // 24 that can load. The blocked ones come first, so they have the best chance to hold up
        // the rest.
        const std::string icon = i < 4   ? stalling.Stall(path)
                                 : i < 8 ? unaccepting.Address(path)
                                         : server.Address(path);
        if (i >= 8) ServeIcon(name);
        list += Record(name, "https://store.invalid/" + name, icon);
    }
    OpenHubWith(list);
    ASSERT_TRUE(Eventually([] { return MyAds::GetInstance()->_numberAds() == 32; }));
    const auto listed = std::chrono::steady_clock::now();
    // Measured on the real clock, because the requests travel over real sockets while the frames
    // are stepped by hand.
    while (server.Requests("/app8.png") == 0 && std::chrono::steady_clock::now() - listed < std::chrono::seconds(2)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Frames(1);
    }
    EXPECT_EQ(server.Requests("/app8.png"), 1) << "asked for within 2 s of the list";
    EXPECT_TRUE(Eventually([] { return LoadedIcons() == 24; })) << LoadedIcons() << " of the 24 have come";
}

TEST_F(PromoTest, WithoutAListItWarnsAndItsRetriesDoNotPileUp) {
    options.settings = {"promoList=" + server.Stall("/list")};
    OpenHub();
    Tap("ClickMyads");
    EXPECT_TRUE(Shows("Warning"));

    // Counts this process's open descriptors, sockets included. The one used to read the directory
    // is part of both counts and cancels out.
    const auto openFiles = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const auto before = openFiles();
    Wait(60);
    EXPECT_FALSE(Shows("Warning"));
    // Leaves some room for requests under way, but a socket kept by each retry over the minute
    // would exceed it.
    EXPECT_LT(openFiles(), before + 10);
}

TEST_F(PromoTest, TheSheetOpensOverAGameAndClosingItLeavesTheHubItsIcon) {
    OpenHub();
    Load("black");
    MyAds::SetRootActive(false);  // as a game's launcher does
    MyAds::GetInstance()->Show();
    Wait(0.5f);
    // Entries count from 0, so this is the second app of the list.
    Tap("PromoEntry:1");
    EXPECT_THAT(Take("url"), ElementsAre(testing::EndsWith("quanpho")));
    Tap("PromoInstall:0");
    EXPECT_THAT(Texts(), Contains("You must installed this game!"));
    Tap("AdsVideo");
    Wait(5.1f);
    // Exactly one such entry: the end of the video must not be reported twice.
    EXPECT_THAT(Take("ad"), Contains("video|first|finished").Times(1));

    Tap("IconCloseMyAds");
    Tap("BackMM");
    // The icon is back although the root was switched off before the sheet opened, and the sheet
    // has not come along into the hub.
    EXPECT_TRUE(Shows("ClickMyads") && !Shows("PromoSheet"));
}

}  // namespace
}  // namespace services
