// The cross-promotion panel, fed by a real server.
#include <thread>

#include "services/promo/my_ads.h"
#include "tests/support/app_test.h"
#include "tests/support/loopback_server.h"

namespace services {
namespace {

using testing::Contains;
using testing::ElementsAre;

class PromoTest : public AppTest {
protected:
    std::string Record(const std::string& name, const std::string& link, const std::string& image) {
        return fmt::format("*\n,key{0},{0},{1},pack.{0},5, {2} , About {0}.\n", name, link, image);
    }
    std::string Record(const std::string& name) {
        return Record(name, "https://store.invalid/" + name, server.Address("/" + name + ".png"));
    }
    void ServeIcon(const std::string& name) { server.Serve("/" + name + ".png", EncodePng(Picture({144, 144}))); }

    void OpenHubWith(const std::string& list) {
        options.settings = {"promoList=" + server.Serve("/list", list)};
        OpenHub();
    }

    /// The server takes real time, which frames do not.
    bool Eventually(const std::function<bool()>& condition) {
        const auto slowly = [&condition] {
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            return condition();
        };
        return WaitUntil(slowly, 600);
    }

    static std::string ShownIcon() { return FindNamed("AppIcon")->Get<Sprite>()->image.name(); }

    LoopbackServer server;
};

TEST_F(PromoTest, TheIconsTakeTurnsOnceAFailedOneHasBeenFetchedAgain) {
    ServeIcon("a");
    OpenHubWith("ignored" + Record("a") + Record("b"));
    ASSERT_TRUE(Eventually([&] { return ShownIcon() == "promo/pack.a" && server.Requests("/b.png") >= 5; }));
    EXPECT_EQ(ShownIcon(), "promo/pack.a");

    ServeIcon("b");
    ASSERT_TRUE(Eventually([] { return ShownIcon() == "promo/pack.b"; }));
    Tap("ClickMyads");
    EXPECT_THAT(Take("url"), ElementsAre("https://store.invalid/b"));
    EXPECT_THAT(Take("analytics"), Contains("Myads|NativeAds|pack.b"));
    Wait(7);
    EXPECT_EQ(ShownIcon(), "promo/pack.a");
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
    EXPECT_EQ(MyAds::GetInstance()->_numberAds(), 2);
    EXPECT_EQ(MyAds::GetInstance()->App(1).StateSave, 0);
    EXPECT_NE(MyAds::GetInstance()->App(1)._dbName, rubyKey);
    EXPECT_EQ(ShownIcon(), "");
    Tap("ClickMyads");
    EXPECT_THAT(Take("url"), ElementsAre(""));
}

TEST_F(PromoTest, WithoutAListItWarnsAndItsRetriesDoNotPileUp) {
    options.settings = {"promoList=" + server.Stall("/list")};
    OpenHub();
    Tap("ClickMyads");
    EXPECT_TRUE(Shows("Warning"));

    const auto openFiles = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const auto before = openFiles();
    Wait(60);
    EXPECT_FALSE(Shows("Warning"));
    EXPECT_LT(openFiles(), before + 10);
}

TEST_F(PromoTest, TheSheetOpensOverAGameAndClosingItLeavesTheHubItsIcon) {
    OpenHub();
    Load("black");
    MyAds::SetRootActive(false);  // as a game's launcher does
    MyAds::GetInstance()->Show();
    Wait(0.5f);
    Tap("PromoEntry:1");
    EXPECT_THAT(Take("url"), ElementsAre(testing::EndsWith("quanpho")));
    Tap("PromoInstall:0");
    EXPECT_THAT(Texts(), Contains("You must installed this game!"));
    Tap("AdsVideo");
    Wait(5.1f);
    EXPECT_THAT(Take("ad"), Contains("video|first|finished").Times(1));

    Tap("IconCloseMyAds");
    Tap("BackMM");
    EXPECT_TRUE(Shows("ClickMyads") && !Shows("PromoSheet"));
}

}  // namespace
}  // namespace services
