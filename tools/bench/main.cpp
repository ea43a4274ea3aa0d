// Measures the app on software GL, beside a bare SDL program, and prints one table.
//
// What must start in a fresh process is this program again, told "tour" or a number of frames; it prints one number.
#include <cstdio>
#include <thread>

#include "app/build_list.h"
#include "engine/core/files.h"
#include "engine/engine.h"
#include "engine/render/drawing.h"
#include "games/tank/editor/level_file.h"
#include "services/promo/my_ads.h"
#include "tests/support/forged_png.h"
#include "tests/support/loopback_server.h"
#include "tools/bench/moments.h"
#include "tools/bench/probe.h"

namespace bench {
namespace {

using namespace engine;
using harness::Harness;

void Row(const std::string& measure, double value, const char* unit, std::optional<double> target = {}) {
    const std::string verdict = target ? fmt::format("{:>9.2f}  {}", *target, value <= *target ? "ok" : "OVER") : "";
    fmt::print("{:<58}{:>9.3f} {:<3}{}\n", measure, value, unit, verdict);
}

int Draw() {
    const int drawCalls = DrawToWindow();
    FinishDrawing(RunState<Window>().renderer());
    return drawCalls;
}

void OpenHub(Harness& player) {
    player.options.settings = {"ads=off", "promoList="};  // no interstitial of any source
    player.Launch(app::BuildList());
    player.Wait(2.1f);
    Draw();
    player.Tap("EnterMM");
}

// In a process of their own.

/// The number that a program beside this one prints.
double Ask(const std::string& program, const std::string& argument) {
    setenv("BENCH_PROGRAM", AssetPath("../" + program).c_str(), 1);
    FILE* output = popen(("exec \"$BENCH_PROGRAM\" " + argument).c_str(), "r");
    double number = 0;
    const bool answered = std::fscanf(output, "%lf", &number) == 1;
    if (pclose(output) != 0 || !answered) throw std::runtime_error(program + " " + argument + " failed");
    return number;
}

double QuickestRun(const std::string& program, const std::string& argument) {
    double best = INFINITY;
    for (int run = 0; run < 9; ++run) best = std::min(best, Milliseconds([&] { Ask(program, argument); }));
    return best;
}

/// The first frame has only the sky; the rest of the loading screen is loaded for the next.
void ShowFrames(Harness& player, int count) {
    player.Launch(app::BuildList());
    for (int frame = 0; frame < count; ++frame) {
        player.Frames(1);
        Draw();
    }
}

void Tour(Harness& player) {
    for (const Moment& moment : Moments()) {
        if (!Scenes::CurrentName().empty())
            player.Load("MainScene");
        else
            OpenHub(player);
        Draw();
        moment.reach(player);
        for (int second = 0; second < 20; ++second) {
            Draw();
            player.Wait(1);
        }
    }
}

// In this one.

void MeasureStart() {
    const double floor = QuickestRun("bench-bare", "window");
    Row("start to first frame: bare window", floor, "ms");
    Row("start to first frame", QuickestRun("bench", "1"), "ms", 1.5 * floor);
    Row("start to second frame, with all of the loading screen", QuickestRun("bench", "2"), "ms");
}

/// From the request to the end of the scene's first frame, drawn. Each pass loads every scene in turn; the textures
/// that the others left may have made way for the next. Last, each scene is loaded twice in a row, as on a restart.
void MeasureSceneLoads() {
    Harness player;
    OpenHub(player);
    const auto load = [&player](const std::string& scene) {
        return Milliseconds([&] {
            player.Load(scene);
            Draw();
        });
    };
    for (const auto& [when, target] : {std::pair{"first", 100}, {"again, after all the others", 30}, {"at once", 30}}) {
        std::pair<double, std::string> slowest;
        for (const Scene& scene : app::BuildList()) {
            if (scene.name == "GameGUI") continue;  // only ever added to another
            if (std::string_view(when) == "at once") load(scene.name);
            slowest = std::max(slowest, {load(scene.name), scene.name});
        }
        Row(fmt::format("slowest scene load, {} ({})", when, slowest.second), slowest.first, "ms", target);
    }
}

void MeasureWork(const std::string& name, Harness& player, void (*sustain)(int)) {
    player.TakeStats();
    for (int frame = 0; frame < 600; ++frame) {
        sustain(frame);
        player.Frames(1);
    }
    const harness::FrameStats stats = player.TakeStats();
    Row(name + ": a frame's work, mean", stats.meanMs, "ms", 0.25);
    Row(name + ": a frame's work, p99", stats.p99Ms, "ms", 2);
}

void MeasureSwarms() {
    for (const int inactive : {0, 5000}) {
        Harness player;
        player.Launch({{"Swarm", Swarm(1000, inactive)}});
        player.Frames(1);
        MeasureWork(fmt::format("1000 sprites, {} inactive, {} draw call", inactive, Draw()), player, [](int) {});
    }
}

void MeasureMoments() {
    constexpr int drawnFrames = 120;
    const double floor = Ask("bench-bare", "sprites");
    Row("whole frame: bare backdrop and 1000 sprites", floor, "ms");
    for (const Moment& moment : Moments()) {
        Harness player;
        OpenHub(player);
        moment.reach(player);
        Draw();
        const double drawn = Milliseconds([&] {
            for (int frame = 0; frame < drawnFrames; ++frame) {
                moment.sustain(frame);
                player.Frames(1);
                Draw();
            }
        });
        Row(fmt::format("{}: whole frame", moment.name), drawn / drawnFrames, "ms", 2 * floor);
        MeasureWork(moment.name, player, moment.sustain);
    }
}

/// Of three runs' worst frames in the hub, the least: a busy machine adds hiccups of its own. The list is missing until
/// the hub is open, so the panel fetches it there; an empty one stands for the packaged list, fetched again.
double HubsWorstFrame(LoopbackServer& server, const std::string& list) {
    static int lists = 0;
    double worst = INFINITY;
    for (int run = 0; run < 3; ++run) {
        const std::string path = fmt::format("/list{}", ++lists);
        Harness player;
        player.options.settings = {"ads=off",
                                   "promoList=" + (list.empty() ? "asset:promo/list.txt" : server.Address(path))};
        player.Launch(app::BuildList());
        player.Wait(2.1f);
        player.Tap("EnterMM");
        if (list.empty())
            services::MyAds::GetInstance()->InitAds();
        else
            server.Serve(path, list);
        player.TakeStats();
        for (int frame = 0; frame < 20 * Time::framesPerSecond; ++frame) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the server's time to answer
            player.Frames(1);
        }
        worst = std::min(worst, player.TakeStats().maxMs);
    }
    return worst;
}

/// A list of apps whose icons the host serves, each at a path of its own, or that it leaves unanswered.
std::string PromoList(LoopbackServer& host, const std::string& kind, int count, const std::string& icon = "") {
    std::string list;
    for (int i = 0; i < count; ++i) {
        const std::string path = fmt::format("/{}{}.png", kind, i);
        const std::string address = icon.empty() ? host.Address(path) : host.Serve(path, icon);
        list += fmt::format("*,k{0},App {0},https://store.invalid/{0},pack.{0},5,{1},About {0}.\n", i, address);
    }
    return list;
}

/// The hub's worst frame while the cross-promotion panel takes its list and icons: the packaged ones, and what a
/// hostile server sends.
void MeasurePromoDownloads() {
    LoopbackServer server, untrusted(LoopbackServer::Scheme::untrustedHttps);
    const Picture plain({144, 144}, {200, 80, 40, 255});
    const std::string forged = PromoList(server, "forged", 32, PngClaiming({4096, 4096}));
    const std::pair<const char*, std::string> cases[] = {
        {"the packaged list and icons", ""},
        {"32 icons claiming 4096 x 4096", forged},
        {"a 7 MB list", forged + std::string(7 << 20, ' ')},
        {"4 icons with 63 text chunks of 7.9 MB", PromoList(server, "texts", 4, PngWithTexts(plain, 63, 7'900'000))},
        {"4 icons whose pixels inflate to 500 MB",
         PromoList(server, "pixels", 4, PngWithTrailingPixels(plain, 500 << 20))},
        {"4 icons from a host whose certificate fails", PromoList(untrusted, "untrusted", 4)},
    };
    for (const auto& [name, list] : cases)
        Row(fmt::format("hub, fetching {}: worst frame's work", name), HubsWorstFrame(server, list), "ms", 2);
}

/// From the hub into the tank editor, with a level of that many enemies loaded into it.
void OpenTankEditor(Harness& player, std::size_t enemies) {
    const char* level = "Crowd";
    tank::FieldData crowd = tank::ReadLevel(ReadFile(AssetPath("Levels/Level 1.lvl")).value()).value();
    crowd.OrderSpawnEnemies = tank::SpawnOrder(enemies, tank::EnemyType::Enemy2);
    WriteFile(player.profile.path() / "Levels" / fmt::format("{}.lvl", level), tank::WriteLevel(crowd));
    OpenHub(player);
    player.Tap("PlayTank");
    player.Wait(0.6f);
    for (const char* button : {"OnClickConstruction", "OnClickLoad", level, "OnClickLoad"}) player.Tap(button);
    player.Wait(0.5f);
}

/// The spawn-order dialog, opened on the longest order that the editor makes and wheeled from its top to its end.
void MeasureLongSpawnOrder() {
    double worst = INFINITY;  // of the runs' worst frames, the least: a busy machine adds hiccups of its own
    for (int run = 0; run < 3; ++run) {
        Harness player;
        OpenTankEditor(player, tank::longestSpawnOrder);
        player.TakeStats();
        player.Tap("OnClickConfigSpawn");
        Input::Feed(TouchMove{0, {0, -10}});  // the pointer over the list
        for (int frame = 0; frame < 10 * Time::framesPerSecond; ++frame) {
            Input::Feed(WheelTurn{2});
            player.Frames(1);
        }
        worst = std::min(worst, player.TakeStats().maxMs);
    }
    Row(fmt::format("tank editor, a spawn order of {}, opened and scrolled: worst frame's work",
                    tank::longestSpawnOrder),
        worst, "ms", 4);
}

/// A level saved in the editor, and saved again. A window has drawn the editor before, as the benchmark's has not.
void MeasureTankSave() {
    double worst = INFINITY, kept = INFINITY;  // of the runs, the least: a busy machine adds hiccups of its own
    for (int run = 0; run < 3; ++run) {
        Harness player;
        OpenTankEditor(player, 20);  // as many enemies as a stock stage has
        Draw();
        const double before = ResidentMegabytes();
        player.TakeStats();
        for (int save = 0; save < 2; ++save) {
            player.Tap("OnClickSave");
            player.Wait(0.4f);
            if (save == 0) Input::Feed(Typing{"Đồi"});  // the second save takes the name again
            player.PressKey("Return");
            player.Wait(1);
        }
        worst = std::min(worst, player.TakeStats().maxMs);
        kept = std::min(kept, ResidentMegabytes() - before);
    }
    Row("tank editor, saving a level twice: worst frame's work", worst, "ms", 2);
    Row("tank editor, saving a level twice: memory kept", kept, "MB", 2);
}

void MeasureMemory() {
    const double floor = Ask("bench-bare", "window");
    Row("peak memory: bare window", floor, "MB");
    Row("peak memory over a tour of all games", Ask("bench", "tour"), "MB", floor + 100);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);

    if (argc == 2) {
        Harness player;
        std::string_view(argv[1]) == "tour" ? Tour(player) : ShowFrames(player, std::atoi(argv[1]));
        fmt::print("{}\n", PeakMegabytes());
        std::fflush(stdout);
        std::filesystem::remove_all(player.profile.path());
        std::_Exit(0);  // as the bare program does: closing down is not part of the measure
    }

    fmt::print("{:<58}{:>9} {:>12}\n", "measure", "value", "target");
    MeasureStart();
    MeasureSceneLoads();
    MeasureSwarms();
    MeasureMoments();
    MeasurePromoDownloads();
    MeasureLongSpawnOrder();
    MeasureTankSave();
    MeasureMemory();
}
