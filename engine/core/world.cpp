/*
 * Owns the object tree and drives its components from creation to destruction. New components are
 * woken after the outermost build, started before the next tick pass, and then called through one
 * list per tick. Destruction goes in stages: a subtree is marked dying, gets its destroy hooks,
 * loses its Refs and moves to the graveyard, where it stays until DestroyDoomed. The raw pointers
 * used while waking and ticking rely on that delay, so DestroyDoomed must not run inside either.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

bool IsActive(const Ref<Object>& object) {
    // The Ref is tested first, because using an empty one throws.
    return object && object->active();
}

Ref<Object> First(const std::vector<Object*>& objects) {
    return objects.empty() ? nullptr : objects.front();
}

}  // namespace

Object& World::root() {
    // Made on first use, together with both holders, which is why persistent() and overlay() call
    // root() before they use their handles.
    if (!root_) {
        root_.reset(new Object("Root", nullptr));
        persistent_ = root_->AddChild("Persistent");
        overlay_ = root_->AddChild("Overlay");
    }
    return *root_;
}

Object& World::persistent() {
    root();
    return *persistent_;
}

Object& World::overlay() {
    root();
    return *overlay_;
}

// Looks at the covers as they are now, while covered keeps the answer from the start of the frame.
bool World::HasCover() const {
    return std::ranges::any_of(covers_, IsActive);
}

void World::BeginFrame() {
    // A cover that is inactive here is dropped for good, not just skipped for the frame.
    std::erase_if(covers_, std::not_fn(IsActive));
    covered = !covers_.empty();
}

void World::CloseScenes() {
    std::vector<Object*> scenes = root().Children();
    std::erase_if(scenes, [this](Object* child) { return persistent_ == child || overlay_ == child; });
    // All are marked first: what one closing scene's hooks create in another never wakes either.
    for (Object* scene : scenes) MarkDying(*scene);
    // Later scenes go first, so a scene opened beside another closes before it.
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) Bury(**scene);
}

void World::OpenScene(std::string name, const Template& build) {
    Object& opened = root().AddChild(std::move(name));
    // The new scene was added after both holders, so they are moved again; the overlay goes last
    // and ends up ahead of the persistent holder.
    persistent_->MoveToFront();
    overlay_->MoveToFront();
    // A scene opened beside others does not take this place. It becomes free when the scene it
    // names is buried, since its Ref then reads as empty.
    if (!scene_) scene_ = opened;
    Build(opened, build);
}

void World::Close() {
    CloseScenes();
    for (Object* holder : {&persistent(), &overlay()}) {
        for (Object* child : holder->Children()) DestroyNow(*child);
    }
}

void World::Build(Object& object, const Template& build) {
    // Components that were already waiting before this build stay below this index and are not
    // woken by it.
    const std::size_t first = unwoken_.size();
    ++buildDepth_;
    try {
        build(object);
    } catch (const std::exception& failure) {
        // The failure ends here, and whatever was built before it is still woken.
        LogError("building \"{}\": {}", object.Path(), failure.what());
    }
    // A build nested in another leaves the waking to the outermost one, so components wake only
    // when the whole structure is there.
    if (--buildDepth_ == 0) Wake(first);
}

void World::Wake(std::size_t first) {
    std::vector<Component*> batch;
    for (std::size_t i = first; i < unwoken_.size(); ++i) {
        if (unwoken_[i]) batch.push_back(unwoken_[i].get());
    }
    // Cut back before any hook runs, so that a build made while waking collects its own components
    // from here on.
    unwoken_.resize(first);

    // The sort is stable, so components of the same object wake in the order in which they were
    // added.
    std::ranges::stable_sort(batch, {}, [](const Component* component) { return component->object().serial_; });
    for (Component* component : batch) {
        component->woken_ = true;
        component->Refresh();
    }
}

void World::StartPending() {
    // Waking and starting can create more components, so this repeats until both lists are empty.
    while (!unwoken_.empty() || !unstarted_.empty()) {
        Wake(0);
        for (const Ref<Component>& pending : std::exchange(unstarted_, {})) {
            // Skips what was destroyed or stopped running since it was enlisted, and a second
            // entry for a component that has started.
            if (!pending || !pending->running_ || pending->started_) continue;
            Component& component = *pending;
            component.started_ = true;
            // Listed before OnStart, so if that hook gets the component unlisted, there are slots
            // to clear.
            AddToTickLists(component);
            component.Guard([&component] { component.OnStart(); });
        }
    }
}

void World::Run(Tick tick) {
    // Indexed by the value of Tick, so the order here has to match it.
    constexpr std::array hooks{&Component::OnStep, &Component::OnFrame, &Component::OnAnimate, &Component::OnLateFrame};
    const auto hook = hooks[static_cast<int>(tick)];

    StartPending();
    const std::vector<Component*>& components = tickLists_[static_cast<int>(tick)].components;
    // By index and with a fixed count: a hook may add components, which can reallocate the vector,
    // and those wait for the next pass. Removed ones read as null until the holes are closed.
    for (std::size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i];
        if (!component || (covered && !component->object().IsWithin(*overlay_))) continue;
        component->Guard([component, hook] { (component->*hook)(); });
    }
    CloseHoles(tick);
}

void World::Enlist(Component& component) {
    if (component.started_) {
        AddToTickLists(component);
    } else {
        unstarted_.emplace_back(component);
    }
}

void World::AddToTickLists(Component& component) {
    for (int tick = 0; tick < tickCount; ++tick) {
        // Listing a component twice adds nothing, as only a slot marked unlisted is filled.
        if (component.tickSlots_[tick] != Component::unlisted) continue;
        component.tickSlots_[tick] = static_cast<int>(tickLists_[tick].components.size());
        tickLists_[tick].components.push_back(&component);
    }
}

void World::Unlist(Component& component) {
    for (int tick = 0; tick < tickCount; ++tick) Unlist(component, static_cast<Tick>(tick));
}

void World::Unlist(Component& component, Tick tick) {
    int& slot = component.tickSlots_[static_cast<int>(tick)];
    if (slot < 0) return;
    TickList& list = tickLists_[static_cast<int>(tick)];
    // Nulled rather than erased, so a running pass keeps its place and the slots of other
    // components stay right.
    list.components[slot] = nullptr;
    list.hasHoles = true;
    slot = Component::unlisted;
}

void World::CloseHoles(Tick tick) {
    TickList& list = tickLists_[static_cast<int>(tick)];
    if (!std::exchange(list.hasHoles, false)) return;
    // Erasing shifts what follows, so the slots are numbered anew: from A, null, C the list
    // becomes A, C, and C moves from slot 2 to 1.
    std::erase(list.components, nullptr);
    int slot = 0;
    for (Component* component : list.components) component->tickSlots_[static_cast<int>(tick)] = slot++;
}

void World::DestroyNow(Object& object) {
    // Also stops a destroy hook from destroying its own object, or one above it, a second time.
    if (object.dying_) return;
    MarkDying(object);
    Bury(object);
}

void World::MarkDying(Object& object) {
    object.Visit([](Object& below) {
        below.dying_ = true;
        return true;
    });
}

void World::Bury(Object& object) {
    object.RefreshActive();
    for (Component* component : object.GetAllBelow<Component>()) {
        // Clearing created_ in the same step keeps OnDestroy from being called twice.
        if (std::exchange(component->created_, false)) component->Guard([component] { component->OnDestroy(); });
    }
    // Refs are emptied only after all the destroy hooks have run, so those hooks can still reach
    // the other objects and components of the subtree.
    object.Visit([](Object& below) {
        for (const auto& component : below.components_) component->Expire();
        below.Expire();
        return true;
    });
    graveyard_.push_back(object.Detach());
}

void World::DestroyDoomed() {
    // By index, because a destroy hook may doom more.
    for (std::size_t i = 0; i < doomed_.size(); ++i) {
        if (doomed_[i].object && Time::Reached(Time::Now(), doomed_[i].time)) DestroyNow(*doomed_[i].object);
    }
    // Also drops entries whose object was destroyed some other way before its time came.
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.object; });
    graveyard_.clear();
    CloseHoles(Tick::step);  // no step may come for a long time
}

std::vector<Object*> FindObjects(const std::function<bool(const Object&)>& test) {
    std::vector<Object*> found;
    for (Object* holder : RunState<World>().root().Children()) {
        holder->Visit([&](Object& object) {
            // The direct children of the root, meaning the scenes and both holders, are searched
            // but never returned themselves.
            if (&object != holder && object.active() && test(object)) found.push_back(&object);
            return object.active();
        });
    }
    return found;
}

std::vector<Object*> FindAllTagged(std::string_view tag) {
    return FindObjects([tag](const Object& object) { return object.tag == tag; });
}

Ref<Object> FindTagged(std::string_view tag) {
    return First(FindAllTagged(tag));
}

Ref<Object> FindNamed(std::string_view name) {
    return First(FindObjects([name](const Object& object) { return object.name == name; }));
}

}  // namespace engine
