/*
 * Plays the app through fed input and counted frames, and times each frame. Launch has to come
 * before anything that runs frames. Actions feed input and then step the app through Frames, whose
 * times gather in frameMs_ until TakeStats. PutFingerDown and LiftFinger only feed, so their
 * effect waits for the next frame; the fingers they hold are remembered so that Tap can pick a
 * free one.
 */
#include "tools/harness/harness.h"

#include <chrono>
#include <numeric>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/run_state.h"
#include "engine/core/scenes.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/platform/input.h"
#include "engine/render/drawing.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/ui/dialog.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widget.h"

namespace harness {

using engine::CaptureWindow;
using engine::Dialog;
using engine::EncodePng;
using engine::FindObjects;
using engine::Input;
using engine::JournalEntry;
using engine::KeyDown;
using engine::KeyUp;
using engine::Lerp;
using engine::LongList;
using engine::Object;
using engine::Parse;
using engine::Ref;
using engine::RunState;
using engine::Scene;
using engine::Scenes;
using engine::Screen;
using engine::ScrollView;
using engine::Time;
using engine::TouchDown;
using engine::TouchMove;
using engine::TouchUp;
using engine::Vec2;
using engine::Widget;
using engine::World;
using engine::WriteFile;

namespace {

// Never less than one: 0 seconds rounds to 0 frames and gives 1, so a Wait or a Drag of no length
// still steps the app.
int FramesIn(float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds * Time::framesPerSecond)));
}

/// The one of that name that is on the screen and in front, if need be after scrolling its list.
Object& TapTarget(const std::string& name) {
    const std::vector<Object*> named =
        FrontToBack(FindObjects([&name](const Object& object) { return object.name == name; }));
    for (Object* object : named) {
        const Ref<ScrollView> list = object->parent()->GetAbove<ScrollView>();
        if (list && !IsInView(*object, *list)) list->Reveal(*object);
        // Tests the very point a tap will touch, so an object only partly on the screen is passed
        // over if that point lies outside.
        if (Screen::Bounds().Contains(TouchPoint(*object))) return *object;
    }
    // Such a list builds an item only when it is in view.
    for (Object* object : FindObjects([](const Object& object) { return static_cast<bool>(object.Get<LongList>()); })) {
        Object* item = object->Get<LongList>()->RevealNamed(name);
        if (item && Screen::Bounds().Contains(TouchPoint(*item))) return *item;
    }
    throw std::runtime_error(fmt::format("no object \"{}\" is on the screen", name));
}

}  // namespace

Harness::Harness() {
    options.profile = profile.path();
    options.headless = true;
    // The callback captures this, so the harness must not move while the app can still call it.
    options.journal = [this](const JournalEntry& entry) { journal.push_back(entry); };
}

void Harness::Launch(std::vector<Scene> buildList) {
    // Also forgets the held fingers, which belonged to the old app.
    Quit();
    app_.emplace(std::move(buildList), options);
}

void Harness::Quit() {
    app_.reset();
    fingersDown_.clear();
}

void Harness::Frames(int count) {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < count; ++i) {
        const Clock::time_point start = Clock::now();
        app_->Frame();
        frameMs_.push_back(std::chrono::duration<float, std::milli>(Clock::now() - start).count());
    }
}

void Harness::Wait(float seconds) {
    Frames(FramesIn(seconds));
}

bool Harness::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // Checks before each frame, so a condition that already holds costs none; the call after the
    // loop sees what the last frame did. The condition may thus be called again after it held, so
    // it should have no side effects.
    for (int left = FramesIn(seconds); left > 0 && !condition(); --left) Frames(1);
    return condition();
}

void Harness::Tap(const std::string& name) {
    const Ref<Object> target = TapTarget(name);
    // As a player does, who sees a dialog come up before tapping what it shows.
    const Ref<Dialog> dialog = target->GetAbove<Dialog>();
    WaitUntil([&dialog] { return !dialog || dialog->TakesTouches(); }, 1);
    // The lowest number not held: with 0 and 1 down, the tap uses 2 and leaves them alone.
    int finger = 0;
    while (fingersDown_.contains(finger)) ++finger;
    Input::Feed(TouchDown{finger, TouchPoint(*target)});
    Frames(1);
    // The frame just run may have destroyed or hidden the target, so it is tested again before
    // use.
    if (target && target->active() && target->Get<Widget>())
        Input::Feed(TouchMove{finger, TouchPoint(*target)});  // it may be popping in
    Input::Feed(TouchUp{finger});
    Frames(2);
}

void Harness::PutFingerDown(int finger, Vec2 screenPoint) {
    fingersDown_.insert(finger);
    Input::Feed(TouchDown{finger, screenPoint});
}

void Harness::LiftFinger(int finger) {
    fingersDown_.erase(finger);
    Input::Feed(TouchUp{finger});
}

void Harness::TapAt(Vec2 screenPoint) {
    Input::Feed(TouchDown{0, screenPoint});
    Input::Feed(TouchUp{0});
    Frames(3);
}

void Harness::Drag(Vec2 from, Vec2 to, float seconds) {
    Input::Feed(TouchDown{0, from});
    Frames(1);
    const int steps = FramesIn(seconds);
    // Counts from 1 so that the last step lands on the end point: 4 steps go to 0.25, 0.5, 0.75
    // and 1 of the way.
    for (int step = 1; step <= steps; ++step) {
        Input::Feed(TouchMove{0, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps))});
        Frames(1);
    }
    Input::Feed(TouchUp{0});
    Frames(2);
}

void Harness::PressKey(const std::string& key) {
    Input::Feed(KeyDown{key});
    Input::Feed(KeyUp{key});
    Frames(3);
}

void Harness::Load(const std::string& scene) {
    RunState<World>().StartPending();  // the scene that is left may not have had a frame yet
    // Text that parses as an integer is taken as an index, any other as a name.
    const std::optional<int> index = Parse<int>(scene);
    if (!(index ? Scenes::Load(*index) : Scenes::Load(scene))) throw std::runtime_error("there is no scene " + scene);
    app_->OpenRequestedScene();
    Frames(1);
}

void Harness::Shot(const std::filesystem::path& file) {
    if (!WriteFile(file, EncodePng(CaptureWindow()))) throw std::runtime_error("cannot write " + file.string());
}

FrameStats Harness::TakeStats() {
    std::vector<float> times = std::exchange(frameMs_, {});
    if (times.empty()) return {};
    std::ranges::sort(times);
    // The times are sorted, so of 200 the p99 is entry 198, the second slowest; of 100 or fewer it
    // is the slowest itself.
    return {.frames = static_cast<int>(times.size()),
            .meanMs = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size()),
            .p99Ms = times[times.size() * 99 / 100],
            .maxMs = times.back()};
}

}  // namespace harness
