// Keeps the running sequences and the delayed calls. Games reach it through Component.
#pragma once

#include <list>
#include <string>

#include "engine/core/component.h"

namespace engine {

class Scheduler {
public:
    SequenceId Start(Component& owner, Sequence sequence);
    void Stop(SequenceId id);
    void RunSequences(Moment moment);

    void Delay(Component& owner, std::string name, float seconds, float period, std::function<void()> function);
    void Cancel(const Component& owner, std::string_view name);
    void RunDelayedCalls();

    /// Frees everything, while the objects that it may mention are still there.
    void Clear();

private:
    // Stopping or cancelling only marks an entry, because it may be running at that moment. It is freed after a pass.
    struct Running {
        Ref<Component> owner;
        std::uint32_t epoch;
        SequenceId id;
        Sequence sequence;

        bool Live() const { return owner && owner->sequenceEpoch_ == epoch && !sequence.done(); }
    };
    struct Call {
        Ref<Component> owner;
        std::uint32_t epoch;
        std::string name;
        double due;
        float period;
        std::function<void()> function;

        bool Live() const { return owner && owner->delayEpoch_ == epoch; }
    };

    static void Advance(Running& running, Moment moment);

    std::list<Running> sequences_;
    std::list<Call> calls_;
    std::uint64_t lastId_ = 0;
};

}  // namespace engine
