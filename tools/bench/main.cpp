// Measures the app on software GL, beside a bare SDL program, and prints one table.
//
// What must start in a fresh process is this program again, told a number of frames, "tour WIDTH HEIGHT [MOMENT]" or
// "sounds NAME..."; it prints a number, or for a tour several words.
#include <fmt/ranges.h>

#include <cstdio>
#include <thread>

#include "app/build_list.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/core/files.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/platform/window.h"
#include "engine/render/drawing.h"
#include "engine/render/picture.h"
#include "games/tank/editor/level_file.h"
#include "services/promo/my_ads.h"
#include "tools/bench/moments.h"
#include "tools/bench/probe.h"
#include "tools/loopback/forged_png.h"
#include "tools/loopback/loopback_server.h"

namespace bench {
namespace {

using engine::AssetPath;
using engine::DrawToWindow;
using engine::EncodePng;
using engine::Input;
using engine::Int2;
using engine::Mixer;
using engine::Object;
using engine::Picture;
using engine::PlaySound;
using engine::ReadFile;
using engine::RunState;
using engine::Scene;
using engine::Scenes;
using engine::SeedRun;
using engine::TextureBytes;
using engine::Time;
using engine::TouchMove;
using engine::Typing;
using engine::WheelTurn;
using engine::Window;
using engine::WriteFile;
using harness::Harness;

constexpr Int2 windowSizes[] = {{1280, 720}, {1920, 1080}, {2560, 1440}};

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

/// The words that a program beside this one prints.
std::vector<std::string> Ask(const std::string& program, const std::string& arguments) {
    setenv("BENCH_PROGRAM", AssetPath("../" + program).c_str(), 1);
    FILE* output = popen(("exec \"$BENCH_PROGRAM\" " + arguments).c_str(), "r");
    std::vector<std::string> words;
    for (std::array<char, 256> word{}; std::fscanf(output, "%255s", word.data()) == 1;) words.emplace_back(word.data());
    if (pclose(output) != 0 || words.empty()) throw std::runtime_error(program + " " + arguments + " failed");
    return words;
}

double AskNumber(const std::string& program, const std::string& arguments) {
    return std::stod(Ask(program, arguments).front());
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

/// Of the frames drawn, the one after which the process held the most.
struct Peak {
    double megabytes = 0;
    double textureMegabytes = 0;      // that the painter held then
    std::vector<std::string> sounds;  // that the mixer held then
};

/// Opens the hub, afresh or again, and plays up to the moment from a seed of its own, so that nothing played before
/// moves it. Then draws a frame of it each second for 20 s.
void Visit(Harness& player, const Moment& moment, Peak& peak) {
    if (Scenes::CurrentName().empty()) OpenHub(player);
    player.Load("MainScene");
    SeedRun(1);
    Draw();
    moment.reach(player);
    for (int second = 0; second < 20; ++second) {
        Draw();
        if (const double resident = ResidentMegabytes(); resident > peak.megabytes) {
            const auto textureBytes = static_cast<double>(TextureBytes());
            peak = {resident, textureBytes / (1 << 20), RunState<Mixer>().HeldSounds()};
        }
        player.Wait(1);
    }
}

/// Prints the peak memory in MB, the textures' share of it, and the sounds that the mixer held then.
void Tour(Harness& player, std::span<const Moment> moments) {
    Peak peak;
    for (const Moment& moment : moments) Visit(player, moment, peak);
    fmt::print("{} {} {}\n", PeakMegabytes(), peak.textureMegabytes, fmt::join(peak.sounds, " "));
}

/// Prints what the sounds take in MB, each played once in a run of its own: the sound device, and each sound held.
void PlaySounds(Harness& player, std::span<char* const> names) {
    player.Launch({{"Quiet", [](Object&) {}}});
    player.Frames(1);
    const double before = ResidentMegabytes();
    for (const char* name : names) {
        PlaySound(name);
        player.Frames(1);
    }
    fmt::print("{}\n", ResidentMegabytes() - before);
}

/// What a process of its own was told.
void Reply(Harness& player, std::span<char* const> words) {
    const std::string_view task = words.front();
    if (task == "sounds") return PlaySounds(player, words.subspan(1));
    if (task != "tour") {
        ShowFrames(player, std::atoi(words.front()));
        return fmt::print("{}\n", PeakMegabytes());
    }
    player.options.window.size = {std::atoi(words[1]), std::atoi(words[2])};
    if (words.size() == 3) return Tour(player, Moments());
    const auto moment = std::ranges::find(Moments(), std::string_view(words[3]), &Moment::name);
    if (moment == Moments().end()) throw std::runtime_error(fmt::format("there is no moment {}", words[3]));
    Tour(player, {moment, 1});
}

// In this one.

void MeasureStart() {
    const double floor = QuickestRun("bench-bare", "window");
    Row("start to first frame: bare window", floor, "ms");
    Row("start to first frame", QuickestRun("bench", "1"), "ms", 1.5 * floor);
    Row("start to second frame, with all of the loading screen", QuickestRun("bench", "2"), "ms", 1.5 * floor);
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
    const double floor = AskNumber("bench-bare", "sprites");
    Row("whole frame: bare backdrop and 1000 sprites", floor, "ms");
    for (const Moment& moment : Moments()) {
        Harness player;
        OpenHub(player);
        moment.reach(player);
        Draw();
        double drawn = INFINITY;  // of three runs, the least: a busy machine adds hiccups of its own
        for (int run = 0, frame = 0; run < 3; ++run) {
            drawn = std::min(drawn, Milliseconds([&] {
                                 for (const int end = frame + drawnFrames; frame < end; ++frame) {
                                     moment.sustain(frame);
                                     player.Frames(1);
                                     Draw();
                                 }
                             }));
        }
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

/// A level file as earlier builds could save it: a stock layout with a preview at the largest size that a level keeps,
/// of busy art that makes a PNG of about 5.4 MB.
std::string LargeLevelFile() {
    constexpr int side = 4 * tank::standardFieldSide * tank::cellPixels;  // 2704 pixels
    Picture picture(Int2{side}, {40, 90, 60, 255});
    std::uint32_t noise = 1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; x += x % 23 < 4 ? 1 : 19) {  // five in 23
            noise = noise * 1664525 + 1013904223;
            picture.At(x, y) = {static_cast<std::uint8_t>(noise >> 8), static_cast<std::uint8_t>(noise >> 16),
                                static_cast<std::uint8_t>(noise >> 24), 255};
        }
    }
    tank::FieldData level = tank::ReadLevel(ReadFile(AssetPath("Levels/Level 1.lvl")).value()).value();
    level.Preview = {side, side, EncodePng(picture)};
    return tank::WriteLevel(level);
}

/// The tank editor entered, its load list opened and each of its own levels tapped in turn, with that many of them;
/// each preview is drawn once it is in. Gives the worst frame's work, and the memory held then.
std::pair<double, double> BrowseTankLevels(int levels) {
    static const std::string file = LargeLevelFile();
    double worst = INFINITY, held = INFINITY;  // of the runs, the least: a busy machine adds hiccups of its own
    for (int run = 0; run < 3; ++run) {
        Harness player;
        for (int i = 0; i < levels; ++i) WriteFile(player.profile.path() / fmt::format("Levels/Big {}.lvl", i), file);
        OpenHub(player);
        player.Tap("PlayTank");
        player.Wait(0.6f);
        player.TakeStats();
        player.Tap("OnClickConstruction");
        player.Wait(0.5f);
        player.Tap("OnClickLoad");
        player.Wait(0.5f);
        Draw();
        for (int i = 0; i < levels; ++i) {
            player.Tap(fmt::format("Big {}", i));
            player.Wait(1.5f);
            Draw();
        }
        worst = std::min(worst, player.TakeStats().maxMs);
        held = std::min(held, ResidentMegabytes());
    }
    return {worst, held};
}

void MeasureTankLevelList() {
    const double empty = BrowseTankLevels(0).second;
    const auto [worst, held] = BrowseTankLevels(30);
    Row("tank editor, 30 levels of 5.4 MB listed, each tapped: worst frame's work", worst, "ms", 4);
    Row("tank editor, 30 levels of 5.4 MB listed, each tapped: memory over none", held - empty, "MB", 20);
}

/// A frame each 1/60 s at most, as a window's come: what the driver draws on threads of its own meanwhile is no frame's
/// work.
void PacedFrame(Harness& player) {
    const auto next =
        std::chrono::steady_clock::now() + std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::framesPerSecond;
    player.Frames(1);
    std::this_thread::sleep_until(next);
}

/// The quiz's screenshot, from the tap on its button until the file is written, at the smallest and the largest window.
/// A window has drawn the question screen before, as the benchmark's has not.
void MeasureQuizScreenshot() {
    for (const Int2 size : {windowSizes[0], windowSizes[2]}) {
        double worst = INFINITY;  // of the runs' worst frames, the least: a busy machine adds hiccups of its own
        for (int run = 0; run < 3; ++run) {
            Harness player;
            player.options.window.size = size;
            OpenHub(player);
            player.Tap("OnPlayButtonClick");
            player.Wait(1);
            Draw();
            const std::filesystem::path file = player.profile.path() / "cache/Vesmir.png";
            player.TakeStats();
            player.Tap("OnDoBanBeButtonClick");
            for (int frame = 0; !std::filesystem::exists(file); ++frame) {
                if (frame == 10 * Time::framesPerSecond) throw std::runtime_error("the quiz wrote no screenshot");
                PacedFrame(player);
            }
            worst = std::min(worst, player.TakeStats().maxMs);
        }
        Row(fmt::format("quiz, a screenshot at {} x {}: worst frame's work", size.x, size.y), worst, "ms", 4);
    }
}

/// At each window size, the tour's peak and where it goes, beside the bare window's; at the first, each game's own.
void MeasureMemory() {
    for (const Int2 size : windowSizes) {
        const std::string window = fmt::format("{} {}", size.x, size.y), at = fmt::format("{} x {}", size.x, size.y);
        const double floor = AskNumber("bench-bare", "window " + window);
        Row("peak memory: bare window, " + at, floor, "MB");
        const std::vector<std::string> tour = Ask("bench", "tour " + window);
        const double peak = std::stod(tour[0]), textures = std::stod(tour[1]);
        const std::string held = fmt::format("{}", fmt::join(tour.begin() + 2, tour.end(), " "));
        const double audio = AskNumber("bench", "sounds " + held);
        // Larger windows have their rows beside the bare window's, to be read rather than held to a figure.
        const bool isFirst = size == windowSizes[0];
        Row("peak memory over a tour of all games, " + at, peak, "MB",
            isFirst ? std::optional(floor + 64) : std::nullopt);
        Row("  of which textures", textures, "MB");
        Row("  of which audio", audio, "MB");
        Row("  of which the rest", peak - textures - audio, "MB");
        if (!isFirst) continue;
        for (const Moment& moment : Moments()) {
            Row(fmt::format("peak memory of {} alone, {}", moment.name, at),
                AskNumber("bench", fmt::format("tour {} {}", window, moment.name)), "MB");
        }
    }
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    using namespace bench;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);

    if (argc > 1) {
        Harness player;
        Reply(player, {argv + 1, argv + argc});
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
    MeasureTankLevelList();
    MeasureQuizScreenshot();
    MeasureMemory();
}
