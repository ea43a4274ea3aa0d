// Sequences: coroutines that a component runs over many frames, and the things they can wait for.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

/// The two moments of a frame at which sequences go on.
enum class Moment { afterFrameHooks, endOfFrame };

/// What a sequence can `co_await`. Every wait but EndOfFrame lasts at least until the next frame.
class Wait {
public:
    Wait(Moment moment, std::function<bool()> over);
    bool IsOver(Moment moment) const;

private:
    Moment moment_;
    std::int64_t frame_;  // in which it began
    std::function<bool()> over_;
};

Wait NextFrame();
/// Until this frame has been drawn.
Wait EndOfFrame();
/// Game time.
Wait Seconds(float seconds);
/// Real time, which also runs at time scale 0.
Wait RealSeconds(float seconds);
/// Until a frame in which the condition holds.
Wait Until(std::function<bool()> condition);

/// The result of a coroutine: hand it to Component::Start, or `co_await` it to run it as part of another sequence.
/// The coroutine outlives its caller, so it takes its arguments by value, and is never a lambda that captures.
class [[nodiscard]] Sequence {
public:
    struct promise_type;

    Sequence(Sequence&& other) noexcept;
    Sequence& operator=(Sequence&& other) noexcept;
    ~Sequence();

    bool done() const { return !coroutine_ || coroutine_.done(); }

    /// Runs to the next wait, if it has not begun or its wait is over. Throws what the coroutine throws.
    void Advance(Moment moment);

private:
    explicit Sequence(std::coroutine_handle<promise_type> coroutine) : coroutine_(coroutine) {}

    std::coroutine_handle<promise_type> coroutine_;
};

struct Sequence::promise_type {
    Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = std::make_unique<Wait>(std::move(next));
        return {};
    }
    std::suspend_always await_transform(Sequence next) {
        inner = std::make_unique<Sequence>(std::move(next));
        return {};
    }

    std::unique_ptr<Wait> wait;
    std::unique_ptr<Sequence> inner;
    std::exception_ptr failure;
};

/// Names a running sequence, so that it can be stopped alone.
enum class SequenceId : std::uint64_t { none };

}  // namespace engine
