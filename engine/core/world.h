// Owns every object of the run and calls their hooks. Games need only the Find functions at the end.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class World {
public:
    /// Step hooks or the solver are running: what moves now is drawn between its two poses.
    bool stepping = false;
    /// Something of the platform's covers the app in this frame: only what is under overlay() gets ticks and input.
    bool covered = false;

    // The root's children are the loaded scenes, then persistent(), then overlay().
    Object& root();
    Object& persistent();
    /// What the platform shows over the app.
    Object& overlay();
    /// The scene that was last loaded alone; while it is closing, still that one.
    Object& scene() { return scene_ ? *scene_ : persistent(); }

    /// The app is covered from the next frame on, for as long as that object stays active.
    void CoverWith(Object& cover) { covers_.emplace_back(cover); }
    bool HasCover() const;
    void BeginFrame();

    void CloseScenes();
    void OpenScene(std::string name, const Template& build);
    /// Destroys everything, with its hooks.
    void Close();

    /// Runs `build` with all hooks held back until the outermost build has finished.
    void Build(Object& object, const Template& build);
    void WakeLater(Component& component) { unwoken_.emplace_back(component); }
    /// Wakes the components that were added outside any build, and starts those that have not started.
    void StartPending();
    void Run(Tick tick);

    void DestroyAt(Object& object, double time) { doomed_.push_back({object, time}); }
    void DestroyNow(Object& object);
    /// The end of the frame: destroys what is due, and frees all that was destroyed.
    void DestroyDoomed();

    // For Component and Object.
    void Enlist(Component& component);
    void Unlist(Component& component);
    void Unlist(Component& component, Tick tick);
    std::uint64_t NextSerial() { return ++serial_; }

private:
    /// The components that get one tick. Leaving makes a hole, so that the list can change while it is gone through.
    struct TickList {
        std::vector<Component*> components;
        bool hasHoles = false;
    };
    struct Doomed {
        Ref<Object> object;
        double time;
    };

    void Wake(std::size_t first);
    void AddToTickLists(Component& component);
    void CloseHoles(Tick tick);
    static void MarkDying(Object& object);
    /// Runs the last hooks of a dying object, empties the Refs to it and takes it out of the tree.
    void Bury(Object& object);

    std::unique_ptr<Object> root_;
    Ref<Object> scene_;
    Ref<Object> persistent_;
    Ref<Object> overlay_;
    std::vector<Ref<Object>> covers_;
    std::vector<Ref<Component>> unwoken_;
    std::vector<Ref<Component>> unstarted_;
    std::array<TickList, tickCount> tickLists_;
    std::vector<Doomed> doomed_;
    std::vector<std::unique_ptr<Object>> graveyard_;  // keeps plain references good until the frame ends
    int buildDepth_ = 0;
    std::uint64_t serial_ = 0;
};

/// The active objects that pass the test, in tree order.
std::vector<Object*> FindObjects(const std::function<bool(const Object&)>& test);
std::vector<Object*> FindAllTagged(std::string_view tag);
Ref<Object> FindTagged(std::string_view tag);
Ref<Object> FindNamed(std::string_view name);

/// The first T on an active object.
template <class T>
Ref<T> FindComponent() {
    const auto found = FindObjects([](const Object& object) { return static_cast<bool>(object.Get<T>()); });
    return found.empty() ? nullptr : found.front()->template Get<T>();
}

}  // namespace engine
