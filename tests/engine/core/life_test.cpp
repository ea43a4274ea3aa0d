// The life of objects: hooks, handles, scenes, sequences and time.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/pool.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/run_state.h"
#include "engine/core/scenes.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "tests/support/run_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

/// Writes each of its hooks into the journal.
class Witness : public Component {
public:
    // Called from inside OnDestroy, after the line is written, so a test can act while the object
    // is dying.
    std::function<void()> onDestroy;

private:
    void Say(const char* hook) { Log("{} {}", object().name, hook); }
    void OnCreate() override { Say("create"); }
    void OnEnable() override { Say("enable"); }
    void OnStart() override { Say("start"); }
    void OnStep() override { Say("step"); }
    void OnFrame() override { Say("frame"); }
    void OnLateFrame() override { Say("late"); }
    void OnDisable() override { Say("disable"); }
    void OnDestroy() override {
        Say("destroy");
        if (onDestroy) onDestroy();
    }
};

// Runs a test's own code inside a frame hook, and serves as the owner of sequences and delayed
// calls.
class Actor : public Component {
public:
    std::function<void()> onFrame;

private:
    void OnFrame() override {
        if (onFrame) onFrame();
    }
};

class LifeTest : public RunTest {
protected:
    // Launches a new run each time, so an Actor from an earlier call must not be used afterwards.
    Actor& LaunchActor() {
        Launch([](Object& scene) { scene.AddChild("Actor").Add<Actor>(); });
        return *FindComponent<Actor>();
    }
};

TEST_F(LifeTest, HooksRunObjectByObjectInBuildingOrderOnceTheSceneIsWhole) {
    Launch([](Object& scene) {
        Object& a = scene.AddChild("a");
        // b gets its component before a does, yet a's hooks come first below: what counts is the
        // order of the objects, not that of the components.
        scene.AddChild("b", [](Object& b) { b.Add<Witness>(); });
        a.Add<Witness>();
        Object& asleep = scene.AddChild("asleep");
        asleep.Add<Witness>();
        // Switched off before the scene is whole, so none of its hooks run, not even OnCreate,
        // until it is first activated.
        asleep.SetActive(false);
        Log("built");
    });
    EXPECT_THAT(Take("log"), ElementsAre("built", "a create", "a enable", "b create", "b enable"));

    Frames(2);
    // Each hook runs for both objects before the next kind begins. No step falls in the first
    // frame; the second has one, ahead of its frame hooks.
    EXPECT_EQ(Take("log"), (Lines{"a start", "b start", "a frame", "b frame", "a late", "b late",  //
                                  "a step", "b step", "a frame", "b frame", "a late", "b late"}));

    const Ref<Object> a = FindNamed("a");
    FindNamed("b")->DestroyNow();
    a->SetActive(false);
    a->SetActive(true);
    a->parent()->Find("asleep")->SetActive(true);
    // Game time stands still, so no step can mix into the list below. It shows that a second
    // enabling brings no second create or start, and that the sleeper gets all three on its first.
    Time::SetScale(0);
    Frames(1);
    EXPECT_EQ(Take("log"), (Lines{"b disable", "b destroy", "a disable", "a enable", "asleep create", "asleep enable",
                                  "asleep start", "a frame", "asleep frame", "a late", "asleep late"}));
}

TEST_F(LifeTest, HandlesEmptyAtTheEndOfTheFrameAndUsingOneIsALoggedError) {
    Actor& actor = LaunchActor();
    const Ref<Object> victim = Spawn([](Object& object) { object.AddChild("Part").Add<Actor>(); });
    const Ref<Actor> part = victim->GetBelow<Actor>();
    Event<> event;
    event.Add(*part, [] { ADD_FAILURE() << "the handler outlived its owner"; });

    victim->Destroy();
    // Destroy takes effect at the end of the frame, so until then the handle still leads to the
    // object.
    EXPECT_TRUE(victim);
    Frames(1);
    Spawn([](Object& object) { object.AddChild("Heir").Add<Actor>(); });  // takes over the freed slots
    // The handles must stay empty even though new objects now sit in the same slots; otherwise
    // they would silently lead to the heir.
    EXPECT_FALSE(victim);
    EXPECT_FALSE(part);
    event.Raise();

    // The handle is copied into the handler and used from a hook, so that the error can name the
    // component and the object whose hook was running.
    actor.onFrame = [victim] { victim->SetActive(true); };
    Frames(1);
    ExpectError("Actor on \"Actor\": used an empty Ref<engine::Object>");
}

TEST_F(LifeTest, ASceneChangeKeepsOnlyPersistentObjects) {
    const auto build = [](const char* name) { return [name](Object& scene) { scene.AddChild(name); }; };
    // Two names differ only in case. Loading "Main" must give the exact match at index 1, while
    // "extra" still finds "Extra", which has no closer rival.
    Launch({{"main", build("first")}, {"Main", build("second")}, {"Extra", build("added")}});
    const Ref<Object> first = FindNamed("first");
    const Ref<Object> kept = first->AddChild("kept", Vec2{3, 4});
    // Persisting takes the child out of its parent's fate: first is destroyed with its scene, and
    // kept stays where it was.
    kept->Persist();

    EXPECT_FALSE(Scenes::Load("nowhere"));
    ExpectError("nowhere");
    Scenes::LoadAdded("extra");
    Frames(1);
    EXPECT_TRUE(first && FindNamed("added"));

    // Spawns an object in the middle of the teardown. It must neither outlive the change nor run a
    // hook, which is why "first destroy" has to be the last line of the log.
    first->Add<Witness>().onDestroy = [] { Spawn([](Object& ghost) { ghost.Add<Witness>(); }); };
    Frames(1);
    Scenes::Load("Main");
    Frames(1);
    EXPECT_EQ(Scenes::CurrentIndex(), 1);
    EXPECT_FALSE(first || FindNamed("added") || FindNamed("Object"));
    EXPECT_EQ(Take("log").back(), "first destroy");
    EXPECT_EQ(kept->position(), Vec3(3, 4, 0));
}

TEST_F(LifeTest, ReparentingKeepsTheWorldPose) {
    Launch();
    // A mirrored and turned parent is the hard case, since the child's local pose must undo both
    // the flip and the rotation.
    Object& mirror = Spawn([](Object& object) { object.SetLocalScale({-2, 2}); }, Vec3{5, 1, 3});
    mirror.SetRotation(30);
    Object& thing = Spawn([](Object& object) { object.SetLocalRotation(10); }, Vec3{-1, 2, 1});
    // A point away from the origin also reveals a wrong rotation or flip, which comparing
    // positions alone would miss.
    const Vec2 tip = thing.toWorld().Point({1, 1});

    thing.SetParent(mirror);
    EXPECT_LT(glm::distance(thing.toWorld().Point({1, 1}), tip), 1e-4);
    EXPECT_NEAR(thing.rotation(), 10, 1e-4);
    EXPECT_EQ(thing.position().z, 1);

    // The world x was -1, so following the parent by 1 brings it to 0.
    mirror.Translate({1, 0});
    EXPECT_NEAR(thing.position().x, 0, 1e-4);
}

Sequence Part() {
    co_await Seconds(0.5f);
    Log("part {}", Time::FrameCount());
}

Sequence Whole() {
    Log("begun");
    // Even a wait of no time gives up the current frame.
    co_await Seconds(0);
    Log("next {}", Time::FrameCount());
    co_await Part();
    co_await EndOfFrame();
    Log("end {}", Time::FrameCount());
}

TEST_F(LifeTest, ASequenceBeginsAtOnceAndWaitsAtLeastAFrame) {
    Actor& actor = LaunchActor();
    actor.onFrame = [&actor] {
        if (Time::FrameCount() == 1) actor.Start(Whole());
    };
    Frames(1);
    EXPECT_THAT(Take("log"), ElementsAre("begun"));
    Wait(1);
    // Begun in frame 1, the sequence goes on in frame 2 after the empty wait. Part takes 0.5 s, or
    // 30 frames, up to 32, and waiting for the end of the frame resumes within that same frame.
    EXPECT_THAT(Take("log"), ElementsAre("next 2", "part 32", "end 32"));
}

// Takes the ending by value, so the sequence keeps its own copy across the waits. It reads the
// object's name after the ending has run, so the object must stay readable up to the next wait.
Sequence EndSelf(Object& object, std::function<void(Object&)> end) {
    co_await NextFrame();
    end(object);
    Log("ran on in {}", object.name);
    co_await NextFrame();
    Log("survived");
}

TEST_F(LifeTest, ASequenceThatEndsItsOwnObjectRunsToItsNextWait) {
    const std::function<void(Object&)> endings[] = {
        [](Object& object) { object.Destroy(); },
        [](Object& object) { object.DestroyNow(); },
        [](Object& object) {
            // Switching off ends the sequences and delayed calls for good; being active again in
            // the same frame does not bring them back.
            object.SetActive(false);
            object.SetActive(true);
        },
    };
    for (const auto& end : endings) {
        Actor& actor = LaunchActor();
        actor.Start(EndSelf(actor.object(), end));
        // Due after 6 frames, well within the 12 waited, so its absence from the log shows that it
        // was cancelled.
        actor.Delay("Late", 0.1f, [] { Log("called"); });
        Wait(0.2f);
        EXPECT_THAT(Take("log"), ElementsAre("ran on in Actor"));
    }
}

TEST_F(LifeTest, DelayedCallsRepeatAndAreCancelledByName) {
    Actor& actor = LaunchActor();
    const auto say = [](const char* word) { return [word] { Log("{} {}", word, Time::FrameCount()); }; };
    // First due at 0.5 s, frame 30, then every 0.25 s, or 15 frames: 45 and 60. The cancelling at
    // frame 66 comes before the next at 75.
    actor.Delay("Tick", 0.5f, say("tick"), 0.25f);
    actor.Delay("Once", 0.6f, say("once"));
    actor.Delay("Stop", 1.1f, [&actor] { actor.Cancel("Tick"); });
    Wait(2);
    EXPECT_THAT(Take("log"), ElementsAre("tick 30", "once 36", "tick 45", "tick 60"));
}

Sequence WaitInRealTime() {
    co_await RealSeconds(0.5f);
    Log("real");
}

TEST_F(LifeTest, TimeScaleZeroStopsGameTimeButNotFrames) {
    Actor& actor = LaunchActor();
    int frames = 0;
    actor.onFrame = [&frames] { ++frames; };
    actor.Start(Part());
    actor.Start(WaitInRealTime());
    actor.Delay("Later", 0.1f, [] { Log("delayed"); });

    Time::SetScale(0);
    Wait(1);
    // Only the wait in real time can end here; the sequence and the delayed call both count game
    // time.
    EXPECT_THAT(Take("log"), ElementsAre("real"));
    EXPECT_EQ(frames, Time::framesPerSecond);
    EXPECT_EQ(Time::StepCount(), 0);

    constexpr float scale = 2;
    Time::SetScale(scale);
    Wait(1);
    // At double scale the 0.5 s of Part pass in 15 frames, so it ends in frame 60 + 15 = 75. The
    // delayed call needs only 3 frames and comes first.
    EXPECT_THAT(Take("log"), ElementsAre("delayed", "part 75"));
    EXPECT_EQ(Time::StepCount(), std::lround(scale / Time::step)) << "the steps of the game time in a second";
}

TEST_F(LifeTest, WhatStepsMoveIsDrawnAtAnEvenPace) {
    class Walker : public Component {
        void OnStep() override { object().Translate({3 * Time::step, 0}); }
    };
    Launch([](Object& scene) { scene.AddChild("Walker").Add<Walker>(); });
    // Reads the pose as drawn between two steps. The plain position would stand still in frames
    // without a step and jump in the others.
    const auto drawnX = [] { return FindNamed("Walker")->DrawnPose(Time::StepProgress()).origin.x; };
    Frames(3);
    for (int i = 0; i < 20; ++i) {
        const float before = drawnX();
        Frames(1);
        EXPECT_NEAR(drawnX() - before, 3 * Time::frame, 1e-4);
    }
}

TEST_F(LifeTest, APoolReusesIdleCopiesAndGrowsOnlyIfAllowed) {
    Launch([](Object& scene) {
        auto& pool = scene.AddChild("Pool").Add<ObjectPool>();
        // Hooks wait until the scene is whole, so the pool has its template and its count before
        // its own OnCreate runs.
        pool.Pool = {[](Object& copy) { copy.Add<Witness>(); }};
        pool.PoolCount = 1;
    });
    ObjectPool& pool = *FindComponent<ObjectPool>();
    const Ref<Object> first = pool.GetPoolObject(0);
    // A copy is handed out switched off, so its hooks have not run, and activating it is up to the
    // caller.
    EXPECT_THAT(Take("log"), IsEmpty());
    first->SetActive(true);
    pool.GetPoolObject(0)->SetActive(true);
    // The first copy was active and therefore taken, so the second request had to make another.
    EXPECT_EQ(pool.Copies(0).size(), 2);

    pool.Willgrow = false;
    EXPECT_FALSE(pool.GetPoolObject(0));
    // Switching a copy off is all it takes to give it back.
    first->SetActive(false);
    EXPECT_EQ(pool.GetPoolObject(0), first);
}

TEST_F(LifeTest, RunsShareNoStateAndASeedRepeats) {
    struct Tally {
        int count = 0;
    };
    const auto play = [this](std::uint64_t seed) {
        options.seed = seed;
        Launch();
        // The tally must read 1 in each run, since a new launch starts its state afresh. The
        // frames run before the second launch would show up here if the clock carried over.
        return std::tuple(++RunState<Tally>().count, Random().Int(0, 1'000'000), Time::FrameCount());
    };
    const auto first = play(7);
    Frames(5);
    EXPECT_EQ(play(7), first);
    EXPECT_NE(play(8), first);
}

}  // namespace
}  // namespace engine
