/*
 * Starts the run, plays it frame by frame and takes it down again. Frame fixes the order in which
 * everything happens: clock and input, physics steps, interface, frame hooks, animation, late
 * hooks, sound and drawing. Objects marked for destruction go after that, and a requested scene
 * opens last, so no hook sees its scene replaced halfway through a frame.
 */
#include "engine/app.h"

#include <chrono>
#include <thread>

#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/flight.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/app_pause.h"
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "engine/render/drawing.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

// Runs as many fixed steps as the clock has due, perhaps none. Contacts and triggers are reported
// only once the bodies have moved and the stepping flag is down.
void RunPhysicsSteps(World& world) {
    while (Time::TakeStep()) {
        world.StartPending();
        world.stepping = true;
        world.Run(Tick::step);
        RunState<PhysicsWorld>().MoveBodies();
        world.stepping = false;
        RunState<PhysicsWorld>().ReportContacts();
        Flight::ReportTriggers();
    }
}

}  // namespace

App::App(std::vector<Scene> buildList, const RunOptions& options) {
    ListenToJournal(options.journal);
    SeedRun(options.seed);
    RunState<Window>().Open(options.window, options.headless);
    StartPlatform(options);
    if (!options.headless) RunState<Mixer>().UseSoundCard();
    Scenes::SetBuildList(std::move(buildList));
    Scenes::Load(0);
    // The first scene is opened here, so it is there before the first Frame.
    Scenes::LoadRequested();
}

// The world closes while the platform and the run's state still exist. EndRun comes last, since
// the steps above it fetch that state.
App::~App() {
    World& world = RunState<World>();
    world.Close();
    RunState<Scheduler>().Clear();
    world.DestroyDoomed();
    StopPlatform();
    EndRun();
}

void App::Frame(const std::function<void()>& draw) {
    World& world = RunState<World>();
    Scheduler& scheduler = RunState<Scheduler>();

    world.BeginFrame();
    RunState<AppPause>().Update(world.covered);
    Time::BeginFrame(!world.covered);
    Input::BeginFrame();
    UpdatePlatform();
    world.StartPending();
    RunPhysicsSteps(world);
    RunState<Ui>().Dispatch();
    world.Run(Tick::frame);
    // While the world is covered, delayed calls and sequences wait, but the hooks and the drawing
    // go on.
    if (!world.covered) {
        scheduler.RunDelayedCalls();
        scheduler.RunSequences(Moment::afterFrameHooks);
    }
    world.Run(Tick::animate);
    world.Run(Tick::late);
    RunState<Mixer>().Update();
    if (draw) draw();
    if (!world.covered) scheduler.RunSequences(Moment::endOfFrame);
    world.DestroyDoomed();
    OpenRequestedScene();
}

void App::OpenRequestedScene() {
    // The clean-up below follows only a change of scene, when the old scene's sounds and memory
    // can be let go.
    if (!Scenes::LoadRequested()) return;
    RunState<Mixer>().ForgetSilentSounds();
    ReturnFreedMemory();
}

void App::Play() {
    using Clock = std::chrono::steady_clock;
    constexpr auto frame = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::framesPerSecond;
    constexpr int mostSkipped = 4;  // a machine that is slower still gets slow motion, not a slide show

    Clock::time_point due = Clock::now();
    for (int skipped = 0; RunState<Window>().PollEvents();) {
        const bool isLate = Clock::now() > due + frame;
        // A late frame is run without drawing, to catch up. After four of those in a row the next
        // is drawn even if it is late too.
        if (isLate && skipped < mostSkipped) {
            Frame();
            ++skipped;
        } else {
            // Forgives the delay that is left. Otherwise the loop would go on chasing it, and a
            // slow machine would skip drawing again and again.
            if (isLate) due = Clock::now();
            Frame(DrawToWindow);
            skipped = 0;
        }
        due += frame;
        std::this_thread::sleep_until(due);
    }
}

}  // namespace engine
