/*
 * Steps coroutines from wait to wait. A co_await stores a Wait or an inner Sequence in the promise
 * and suspends; Advance looks at what is stored and resumes the coroutine only once that is over.
 */
#include "engine/core/sequence.h"

#include <utility>

#include "engine/core/time.h"

namespace engine {

Wait::Wait(Moment moment, std::function<bool()> over)
    : moment_(moment), frame_(Time::FrameCount()), over_(std::move(over)) {}

bool Wait::IsOver(Moment moment) const {
    if (moment != moment_) return false;
    // Without this, a wait begun before the frame's own pass could end in that same pass.
    if (moment == Moment::afterFrameHooks && Time::FrameCount() == frame_) return false;
    return !over_ || over_();
}

Wait NextFrame() {
    return Until(nullptr);
}

Wait EndOfFrame() {
    return {Moment::endOfFrame, nullptr};
}

Wait Seconds(float seconds) {
    return Until([end = Time::Now() + seconds] { return Time::Reached(Time::Now(), end); });
}

Wait RealSeconds(float seconds) {
    return Until([end = Time::FrameClock() + seconds] { return Time::Reached(Time::FrameClock(), end); });
}

Wait Until(std::function<bool()> condition) {
    return {Moment::afterFrameHooks, std::move(condition)};
}

Sequence::Sequence(Sequence&& other) noexcept : coroutine_(std::exchange(other.coroutine_, nullptr)) {}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    // The coroutine held until now goes to the other sequence and is destroyed with it.
    std::swap(coroutine_, other.coroutine_);
    return *this;
}

Sequence::~Sequence() {
    if (coroutine_) coroutine_.destroy();
}

void Sequence::Advance(Moment moment) {
    promise_type& promise = coroutine_.promise();
    if (promise.wait && !promise.wait->IsOver(moment)) return;
    promise.wait.reset();

    while (!done() && !promise.wait) {
        // While the inner sequence is unfinished this one has no wait of its own, so the next
        // Advance goes straight to the inner one. Once that is done, this coroutine resumes within
        // the same call.
        if (promise.inner) {
            promise.inner->Advance(moment);
            if (!promise.inner->done()) return;
            promise.inner.reset();
        }
        coroutine_.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
    }
}

}  // namespace engine
