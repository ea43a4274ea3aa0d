// Downloads, against a real server.
#include "engine/platform/http.h"

#include "engine/core/files.h"
#include "tests/support/forged_png.h"
#include "tests/support/loopback_server.h"
#include "tests/support/run_test.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class HttpTest : public RunTest {
protected:
    HttpTest() { Launch(); }

    Download Finish(Download download) {
        while (!download.done()) Frames(1);
        return download;
    }

    LoopbackServer server;
};

TEST_F(HttpTest, ABodyArrivesWholeAlsoThroughARedirect) {
    const std::string body = std::string(300'000, '\0') + "hết";
    const std::string address = server.Serve("/list", body);
    Download direct = Fetch(address);
    const Download redirected = Finish(Fetch(server.Redirect("/old", address)));
    EXPECT_TRUE(redirected.ok()) << redirected.error();
    EXPECT_TRUE(redirected.body() == body);
    EXPECT_TRUE(Finish(std::move(direct)).body() == body);
}

TEST_F(HttpTest, EveryFailureEndsWithItsReasonAndNoBody) {
    const std::string secret = profile.path() / "secret";
    WriteFile(secret, "secret");
    const std::pair<std::string, std::string> cases[] = {
        {server.Address("/missing"), "404"},
        {LoopbackServer().Address("/gone"), "connect"},
        {server.Flood("/endless"), "larger than"},
        {server.Serve("/large", std::string((8 << 20) + 1, 'x')), "larger than"},
        {server.Redirect("/loop", "/loop"), "redirects"},
        {server.Redirect("/sly", "file://" + secret), "protocol"},
        {"file://" + secret, "Not a web address"},
        {"https://api.example.invalid/list", "not set up"},
        {"asset:missing.txt", "No packaged file"},
        {"asset:" + secret, "No packaged file"},
        {"asset:../assets/settings.json", "No packaged file"},
    };
    for (const auto& [address, reason] : cases) {
        const Download download = Finish(Fetch(address));
        EXPECT_FALSE(download.ok()) << address;
        EXPECT_THAT(download.error(), HasSubstr(reason)) << address;
        EXPECT_EQ(download.body(), "") << address;
        EXPECT_EQ(download.refused(), reason == "larger than") << address << ": only that says what the next would be";
    }
}

TEST_F(HttpTest, PicturesThatComeTogetherAreDecodedOneAFrame) {
    std::vector<PictureDownload> pictures;
    for (const char* name : {"kite", "pho", "lantern"})
        pictures.push_back(FetchPicture(fmt::format("asset:pictures/promo/{}.png", name), {256, 256}));
    for (std::size_t frame = 1; frame <= pictures.size(); ++frame) {
        Frames(1);
        EXPECT_EQ(std::ranges::count_if(pictures, &PictureDownload::done), frame);
    }
    for (const PictureDownload& picture : pictures) EXPECT_EQ(picture.body().size, Int2(144, 144));
}

TEST_F(HttpTest, APictureIsRefusedForWhatItHoldsAndOtherwiseFailsAsADownloadDoes) {
    const std::string icon = EncodePng(Picture({144, 144})), small = EncodePng(Picture({64, 64}));
    const struct {
        std::string address;
        std::string reason;
        bool isRefused;
    } cases[] = {
        {server.Serve("/forged.png", PngClaiming({4096, 4096})), "claims 4096 x 4096", true},
        {server.Serve("/icon.png", icon), "claims 144 x 144 pixels, more than its use can need (100 x 100)", true},
        {server.Serve("/page.png", "<html></html>"), "not a PNG", true},
        {server.Serve("/cut.png", small.substr(0, small.size() / 2)), "damaged", true},
        {server.Serve("/large.png", small + std::string(4000, '\0')), "larger than 4000 bytes", true},
        {server.Address("/missing.png"), "404", false},
    };
    for (const auto& [address, reason, isRefused] : cases) {
        PictureDownload picture = FetchPicture(address, {100, 100}, {.bytes = 4000});
        while (!picture.done()) Frames(1);
        EXPECT_FALSE(picture.ok()) << address;
        EXPECT_THAT(picture.error(), HasSubstr(reason)) << address;
        EXPECT_EQ(picture.refused(), isRefused) << address;
        EXPECT_EQ(picture.body().size, Int2(0)) << address;
    }
}

TEST_F(HttpTest, FramesGoOnDuringAStallUntilItIsCancelledOrTimesOut) {
    const std::string stall = server.Stall("/stall");
    {
        const Download stalled = Fetch(stall, {.time = 1h});
        while (server.Requests("/stall") == 0) Frames(1);
        Wait(60);
        EXPECT_FALSE(stalled.done());
    }
    EXPECT_TRUE(Finish(Fetch(server.Serve("/next", ""))).ok()) << "the server is free once the client has hung up";
    EXPECT_THAT(Finish(Fetch(stall, {.time = 50ms})).error(), HasSubstr("Timeout"));

    const Download outlivesTheRun = Fetch(stall);
    Frames(1);
    Quit();
}

TEST_F(HttpTest, OfflineOnlyPackagedFilesLoad) {
    options.settings = {"network=offline"};
    Launch();
    EXPECT_THAT(Fetch(server.Serve("/list", "text")).error(), HasSubstr("offline"));
    EXPECT_THAT(Finish(Fetch("asset:settings.json")).body(), HasSubstr("productName"));
}

}  // namespace
}  // namespace engine
