#include "engine/app.h"

#include "engine/audio/mixer.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

void RunPhysicsSteps(World& world) {
    while (Time::TakeStep()) {
        world.StartPending();
        world.stepping = true;
        world.Run(Tick::step);
        RunState<PhysicsWorld>().MoveBodies();
        world.stepping = false;
        RunState<PhysicsWorld>().ReportContacts();
    }
}

}  // namespace

App::App(std::vector<Scene> buildList, const RunOptions& options) {
    ListenToJournal(options.journal);
    SeedRun(options.seed);
    if (!options.headless) RunState<Mixer>().UseSoundCard();
    Scenes::SetBuildList(std::move(buildList));
    Scenes::Load(0);
    Scenes::LoadRequested();
}

App::~App() {
    World& world = RunState<World>();
    world.Close();
    RunState<Scheduler>().Clear();
    world.DestroyDoomed();
    EndRun();
}

void App::Frame(const std::function<void()>& draw) {
    World& world = RunState<World>();
    Scheduler& scheduler = RunState<Scheduler>();

    Time::BeginFrame(!world.covered);
    world.StartPending();
    RunPhysicsSteps(world);
    world.Run(Tick::frame);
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
    Scenes::LoadRequested();
}

}  // namespace engine
