/*
 * Turns the enabled and active switches into calls of a component's hooks, and hands its sequences
 * and delayed calls to the run's Scheduler. Refresh compares what should run with what does, so
 * repeating it without a change calls nothing.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/run_state.h"
#include "engine/core/scheduler.h"
#include "engine/core/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Refresh();
}

SequenceId Component::Start(Sequence sequence) {
    if (object_->active()) return RunState<Scheduler>().Start(*this, std::move(sequence));
    // Logged rather than thrown, so the caller carries on with `none`. On a dying object it passes
    // without a word.
    if (!object_->dying()) Blame(std::logic_error("started a sequence while inactive"));
    return SequenceId::none;
}

void Component::Stop(SequenceId sequence) {
    RunState<Scheduler>().Stop(sequence);
}

void Component::Delay(std::string name, float seconds, std::function<void()> call, float period) {
    RunState<Scheduler>().Delay(*this, std::move(name), seconds, period, std::move(call));
}

void Component::Cancel(std::string_view name) {
    RunState<Scheduler>().Cancel(*this, name);
}

void Component::Ignore(Tick tick) {
    RunState<World>().Unlist(*this, tick);
    tickSlots_[static_cast<int>(tick)] = ignored;
}

void Component::Blame(const std::exception& failure) const {
    LogError("{} on \"{}\": {}", TypeName(typeid(*this)), object_->Path(), failure.what());
}

void Component::Refresh() {
    if (!woken_) return;
    // Does not look at `enabled_`: a disabled component is created too.
    if (!created_ && object_->active()) {
        created_ = true;
        Guard([this] { OnCreate(); });
    }

    // Worked out after OnCreate, which may itself flip a switch.
    const bool shouldRun = enabled_ && object_->active();
    if (running_ == shouldRun) return;
    // Set before the hooks, so that a hook that calls SetEnabled compares against the new state.
    running_ = shouldRun;
    if (running_) {
        RunState<World>().Enlist(*this);
        Guard([this] { OnEnable(); });
    } else {
        RunState<World>().Unlist(*this);
        Guard([this] { OnDisable(); });
    }
}

}  // namespace engine
