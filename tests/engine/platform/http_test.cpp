// Downloads, against a real server.
#include "engine/platform/http.h"

#include "engine/core/files.h"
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
