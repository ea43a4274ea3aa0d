// Runs the app with no window and no waiting, and works it as a player would. The tests and `drive` stand on this.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/scenes.h"
#include "tools/harness/sight.h"
#include "tools/harness/temporary_folder.h"

namespace harness {

struct FrameStats {
    int frames = 0;
    double meanMs = 0;
    double p99Ms = 0;
    double maxMs = 0;
};

/// What cannot be done throws a std::runtime_error that says why.
class Harness {
public:
    Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    /// Starts a run, ending the one before. Both have the same options, and so the same profile folder.
    void Launch(std::vector<engine::Scene> buildList);
    void Quit();

    void Frames(int count);
    /// One frame at least.
    void Wait(float seconds);
    /// Runs frames until the condition holds. False if it does not within that time.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Presses and releases the topmost object of that name, after scrolling it into view and, on a dialog that has
    /// just opened, waiting until it takes touches. Three frames, and the wait.
    void Tap(const std::string& name);
    /// A touch for the next frame, which stays until it is lifted. Meanwhile Tap uses another finger.
    void PutFingerDown(int finger, engine::Vec2 screenPoint);
    void LiftFinger(int finger);
    void TapAt(engine::Vec2 screenPoint);
    /// A finger's way from one screen point to another, and one frame more.
    void Drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.2f);
    /// Presses and releases the key. Three frames.
    void PressKey(const std::string& key);
    /// Loads a scene by name or index, and runs its first frame.
    void Load(const std::string& scene);
    /// Random taps, drags and keys, mostly aimed at things that react. They follow from the seed.
    void Monkey(float seconds);

    void Shot(const std::filesystem::path& file);
    /// Of the frames since it was last asked, drawing apart.
    FrameStats TakeStats();

    TemporaryFolder profile;
    engine::RunOptions options;
    std::vector<engine::JournalEntry> journal;

private:
    std::optional<engine::App> app_;
    std::vector<float> frameMs_;
    std::set<int> fingersDown_;
};

}  // namespace harness
