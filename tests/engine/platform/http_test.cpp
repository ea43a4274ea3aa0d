// Downloads, against a real server.
#include "engine/platform/http.h"

#include <numeric>
#include <thread>

#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/render/picture.h"
#include "tests/support/run_test.h"
#include "tools/loopback/forged_png.h"
#include "tools/loopback/loopback_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class HttpTest : public RunTest {
protected:
    HttpTest() { Launch(); }

    // Limits that cannot run out during a test, so that a download ends only by an answer or by
    // being dropped.
    static constexpr DownloadLimits patient{.wallTime = 1h, .quiet = 1h};

    // Runs frames until the download is done, since its progress is seen from frame to frame. It
    // has no limit of its own and relies on those of the download, so it is not for one that is
    // both stalled and patient.
    Download Finish(Download download) {
        while (!download.done()) Frames(1);
        return download;
    }

    LoopbackServer server;
};

TEST_F(HttpTest, ABodyArrivesWholeAlsoThroughARedirect) {
    // The zero bytes must not end the body early, and the text behind them shows that the tail
    // arrives too.
    const std::string body = std::string(300'000, '\0') + "hết";
    const std::string address = server.Serve("/list", body);
    Download direct = Fetch(address);
    // The direct download was started first and is finished last, so the two are under way
    // together.
    const Download redirected = Finish(Fetch(server.Redirect("/old", address)));
    EXPECT_TRUE(redirected.ok()) << redirected.error();
    // Compared as a plain truth value, so that a failure does not print 300,000 bytes.
    EXPECT_TRUE(redirected.body() == body);
    EXPECT_TRUE(Finish(std::move(direct)).body() == body);
}

TEST_F(HttpTest, EveryFailureEndsWithItsReasonAndNoBody) {
    const std::string secret = profile.path() / "secret";
    WriteFile(secret, "secret");
    LoopbackServer untrusted(LoopbackServer::Scheme::untrustedHttps);
    // The default limit is 8 MiB, and the large bodies exceed it by one byte, either sent or
    // merely declared. The server of "/gone" is a temporary that no longer exists when the loop
    // asks for its page, so the connection fails.
    const struct {
        std::string address;
        std::string reason;
        bool isRefused;  // asking again would bring the same
    } cases[] = {
        {server.Address("/missing"), "404", false},
        {LoopbackServer().Address("/gone"), "connect", false},
        {server.Flood("/endless"), "larger than", true},
        {server.Serve("/large", std::string((8 << 20) + 1, 'x')), "larger than", true},
        {server.Declare("/declared", (8 << 20) + 1), "larger than", true},
        {server.Redirect("/loop", "/loop"), "redirects", false},
        {server.Redirect("/sly", "file://" + secret), "protocol", false},
        {untrusted.Address("/icon.png"), "certificate", true},
        {"file://" + secret, "Not a web address", true},
        {"https://api.example.invalid/list", "not set up", true},
        {"asset:missing.txt", "No packaged file", true},
        {"asset:" + secret, "No packaged file", true},
        {"asset:../assets/settings.json", "No packaged file", true},
    };
    for (const auto& [address, reason, isRefused] : cases) {
        const Download download = Finish(Fetch(address));
        EXPECT_FALSE(download.ok()) << address;
        EXPECT_THAT(download.error(), HasSubstr(reason)) << address;
        // Part of a body may have come before the failure, as with the endless one. None of it may
        // be handed out.
        EXPECT_EQ(download.body(), "") << address;
        EXPECT_EQ(download.refused(), isRefused) << address;
    }
    // One handshake in all: a certificate that was refused is not tried again.
    EXPECT_EQ(untrusted.Handshakes(), 1);
}

TEST_F(HttpTest, AtMostFourDownloadsRunAtOnceAndTheRestWaitTheirTurn) {
    // One server gets two connections at most, so two servers could never exceed four. Three
    // servers with four downloads each could reach six, which makes the overall limit visible.
    LoopbackServer hosts[3];
    const auto open = [&hosts] {
        return std::accumulate(std::begin(hosts), std::end(hosts), 0,
                               [](int sum, LoopbackServer& host) { return sum + host.OpenConnections(); });
    };
    std::vector<Download> downloads;
    for (LoopbackServer& host : hosts) {
        for (int i = 0; i < 4; ++i) downloads.push_back(Fetch(host.Hold(fmt::format("/{}", i), "held"), patient));
    }
    ASSERT_TRUE(Eventually([&] { return open() == 4; }));
    Play(2);  // a fifth would have had its chance
    EXPECT_EQ(open(), 4);

    // All servers let go before the first download is finished, because those still waiting get a
    // place only when a running one ends.
    for (LoopbackServer& host : hosts) host.Release();
    for (Download& download : downloads) EXPECT_EQ(Finish(std::move(download)).body(), "held");
}

TEST_F(HttpTest, ADownloadThatWaitsItsTurnIsNotFailedByItsWaitNorHeldBackByAHostThatNeverAnswers) {
    // Six downloads for four places, so all places are taken by answers that never come.
    LoopbackServer stalling[3];
    const auto open = [&stalling] {
        return std::accumulate(std::begin(stalling), std::end(stalling), 0,
                               [](int sum, LoopbackServer& host) { return sum + host.OpenConnections(); });
    };
    std::vector<Download> stalled;
    for (LoopbackServer& host : stalling) {
        for (int i = 0; i < 2; ++i) stalled.push_back(Fetch(host.Stall(fmt::format("/{}", i)), patient));
    }
    ASSERT_TRUE(Eventually([&] { return open() == 4; }));
    constexpr std::chrono::milliseconds limit = 500ms;  // of the waiting download's wall time, which its wait outlasts
    Download waiting = Fetch(server.Serve("/waiting", "its turn"), {.wallTime = limit});
    Frames(1);
    // Real time has to pass here, since the wall time does not follow the frames. The frame after
    // it gives an expired limit the chance to show.
    std::this_thread::sleep_for(limit + 100ms);
    Frames(1);
    EXPECT_FALSE(waiting.done()) << waiting.error();
    // Dropping the downloads hangs up and frees their places, and only then does the waiting one
    // begin to use its 500 ms.
    stalled.clear();
    EXPECT_EQ(Finish(std::move(waiting)).body(), "its turn");
    // The old connections have to be gone before the next part counts new ones on the same server.
    ASSERT_TRUE(Eventually([&] { return stalling[0].OpenConnections() == 0; }));

    // Four downloads for one stalling server can take only two places. The eight others must all
    // get through the remaining two.
    for (int i = 0; i < 4; ++i) stalled.push_back(Fetch(stalling[0].Stall("/0"), patient));
    std::vector<Download> others;
    for (int i = 0; i < 8; ++i) others.push_back(Fetch(server.Serve(fmt::format("/{}", i), "other"), patient));
    EXPECT_TRUE(Eventually([&] { return std::ranges::all_of(others, &Download::ok); }));
    EXPECT_LE(stalling[0].OpenConnections(), 2) << "a server has half of the connections at most";
}

TEST_F(HttpTest, TwoHostsThatSayNothingHoldBackNoOtherAndAreGivenUpOnceQuietForTooLong) {
    LoopbackServer stalling;  // takes the connection, and says nothing on it
    const UnacceptingHost unaccepting;
    std::vector<Download> unanswered;
    // At two connections for each host, these eight downloads would fill all four places. The
    // other download must get through nevertheless.
    for (int i = 0; i < 4; ++i) unanswered.push_back(Fetch(stalling.Stall(fmt::format("/{}", i)), patient));
    for (int i = 0; i < 4; ++i) unanswered.push_back(Fetch(unaccepting.Address(fmt::format("/{}", i)), patient));
    const Download other = Fetch(server.Serve("/other", "other"), patient);
    EXPECT_TRUE(Eventually([&] { return other.done(); }));
    EXPECT_EQ(other.body(), "other");
    unanswered.clear();

    for (const std::string& address : {stalling.Stall("/quiet"), unaccepting.Address("/quiet")}) {
        // The wall time is far away, so nothing but the limit on silence can end this download.
        const Download download = Fetch(address, {.wallTime = 1h, .quiet = 300ms});
        EXPECT_TRUE(Eventually([&] { return download.done(); })) << address;
        EXPECT_TRUE(download.silent()) << address;
        // Silence is no refusal: the same request may succeed later.
        EXPECT_FALSE(download.refused()) << address;
        EXPECT_THAT(download.error(), HasSubstr("Nothing came")) << address;
    }
    EXPECT_TRUE(Eventually([&] { return stalling.OpenConnections() == 0; })) << "giving up hangs up";
}

TEST_F(HttpTest, AServerIsCountedByWhatItIsHoweverItsAddressIsSpelled) {
    static constexpr std::string_view ip = "127.0.0.12";
    // Four ways to write one address: 127 * 2^24 + 12 is 2130706444, the third is the same number
    // in hexadecimal, and the last is the IPv6 form of an IPv4 address.
    const char* spellings[] = {"127.0.0.12", "2130706444", "0x7f00000c", "[::ffff:127.0.0.12]"};
    LoopbackServer host(LoopbackServer::Scheme::http, std::string(ip));
    const auto spelled = [](std::string address, std::string_view spelling) {
        // Swaps only the host and keeps the port and path. The address must contain the dotted
        // form, or replace() throws.
        return address.replace(address.find(ip), ip.size(), spelling);
    };
    std::vector<Download> stalled;
    for (const char* spelling : spellings) stalled.push_back(Fetch(spelled(host.Stall("/stall"), spelling), patient));
    // Were the spellings counted as separate servers, all four downloads would be connected.
    ASSERT_TRUE(Eventually([&] { return host.OpenConnections() == 2; }));
    const Download other = Fetch(server.Serve("/other", "other"), patient);
    EXPECT_TRUE(Eventually([&] { return other.done(); }));
    // The other download had a free place and has given it back, and still no third connection was
    // opened to this host.
    EXPECT_EQ(host.OpenConnections(), 2) << "two at once to one server";

    stalled.clear();
    for (const char* spelling : spellings) {
        EXPECT_EQ(Finish(Fetch(spelled(host.Serve("/page", "page"), spelling))).body(), "page") << spelling;
    }
}

TEST_F(HttpTest, PicturesThatComeTogetherAreDecodedOneAFrame) {
    std::vector<PictureDownload> pictures;
    for (const char* name : {"kite", "pho", "lantern"})
        pictures.push_back(FetchPicture(fmt::format("asset:pictures/promo/{}.png", name), {256, 256}));
    for (std::size_t frame = 1; frame <= pictures.size(); ++frame) {
        Frames(1);
        // After frame n exactly n pictures are done. Decoding all of them as soon as they are
        // loaded would give 3 in the first frame.
        EXPECT_EQ(std::ranges::count_if(pictures, &PictureDownload::done), frame);
    }
    for (const PictureDownload& picture : pictures) EXPECT_EQ(picture.body().size, Int2(144, 144));
}

TEST_F(HttpTest, APictureIsRefusedForWhatItHoldsAndOtherwiseFailsAsADownloadDoes) {
    // The larger picture exceeds the 100 x 100 that the fetch below allows, and the smaller one
    // fits. The smaller one therefore fails only where its bytes are cut or padded.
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
        // The limit of 4000 bytes replaces the default one. The padded picture passes it by the
        // picture's own length.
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
        // Lives only to the end of this block, and its destruction is the cancelling that the next
        // check is about.
        const Download stalled = Fetch(stall, patient);
        while (server.Requests("/stall") == 0) Frames(1);
        // A minute of frames goes by while the server stays silent, so a stall must not block the
        // frame loop.
        Wait(60);
        EXPECT_FALSE(stalled.done());
    }
    EXPECT_TRUE(Eventually([&] { return server.OpenConnections() == 0; })) << "dropping a download hangs up";
    EXPECT_THAT(Finish(Fetch(stall, {.wallTime = 50ms})).error(), HasSubstr("Timeout"));

    // Still held when the run ends: quitting must cope with a download under way and not wait for
    // its answer.
    const Download outlivesTheRun = Fetch(stall);
    Frames(1);
    Quit();
}

TEST_F(HttpTest, OfflineOnlyPackagedFilesLoad) {
    // Settings are read at the start of a run, so the one launched by the constructor has to be
    // replaced.
    options.settings = {"network=offline"};
    Launch();
    // Needs no frames: offline, the error is there as soon as Fetch() returns.
    EXPECT_THAT(Fetch(server.Serve("/list", "text")).error(), HasSubstr("offline"));
    EXPECT_THAT(Finish(Fetch("asset:settings.json")).body(), HasSubstr("productName"));
}

}  // namespace
}  // namespace engine
