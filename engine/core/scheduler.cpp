/*
 * Runs sequences and delayed calls for components. Each entry holds a Ref to its owner and the
 * owner's epoch from when it was added; once the owner is gone or its epoch has changed, the entry
 * is skipped and then freed at the end of a pass. Stop and Cancel clear the owner to the same
 * effect, so an entry can end itself while it runs.
 */
#include "engine/core/scheduler.h"

#include "engine/core/time.h"

namespace engine {
namespace {

/// Visits the live entries that are there now (not those that the visits add), then frees the dead ones.
template <class Entry, class Visit>
void Pass(std::list<Entry>& entries, Visit visit) {
    // The count is taken up front, and a list keeps its iterators valid when entries are added, so
    // a visit may add more.
    auto entry = entries.begin();
    for (std::size_t left = entries.size(); left > 0; --left, ++entry) {
        if (entry->Live()) visit(*entry);
    }
    entries.remove_if([](const Entry& old) { return !old.Live(); });
}

}  // namespace

SequenceId Scheduler::Start(Component& owner, Sequence sequence) {
    const SequenceId id{++lastId_};
    sequences_.push_back({owner, owner.sequenceEpoch_, id, std::move(sequence)});
    // Runs at once up to the first wait, before the caller has the id.
    Advance(sequences_.back(), Moment::afterFrameHooks);
    return id;
}

void Scheduler::Stop(SequenceId id) {
    for (Running& running : sequences_) {
        if (running.id == id) running.owner = nullptr;
    }
}

void Scheduler::RunSequences(Moment moment) {
    Pass(sequences_, [moment](Running& running) { Advance(running, moment); });
}

void Scheduler::Advance(Running& running, Moment moment) {
    if (!running.owner->Guard([&] { running.sequence.Advance(moment); })) running.owner = nullptr;
}

void Scheduler::Delay(Component& owner, std::string name, float seconds, float period, std::function<void()> function) {
    calls_.push_back({owner, owner.delayEpoch_, std::move(name), Time::Now() + seconds, period, std::move(function)});
}

void Scheduler::Cancel(const Component& owner, std::string_view name) {
    for (Call& call : calls_) {
        if (call.owner.get() == &owner && call.name == name) call.owner = nullptr;
    }
}

void Scheduler::RunDelayedCalls() {
    Pass(calls_, [](Call& call) {
        if (!Time::Reached(Time::Now(), call.due)) return;
        // Fetched first, because a call without a period loses its owner below, before its
        // function runs.
        Component& owner = *call.owner;
        // Counts on from the due time, not from now, so lateness does not add up: due at 1.0 with
        // period 0.5, it is next due at 1.5 even if it ran at 1.01.
        call.due += call.period;
        if (call.period <= 0) call.owner = nullptr;
        owner.Guard(call.function);
    });
}

void Scheduler::Clear() {
    sequences_.clear();
    calls_.clear();
}

}  // namespace engine
