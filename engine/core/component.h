// The base of everything that gives an object its behaviour.
#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"

namespace engine {

class Collider;
class Object;
struct Collision;

/// The hooks that are called again and again.
enum class Tick { step, frame, animate, late };
inline constexpr int tickCount = 4;

class Component : public Referable {
public:
    /// Not to be used in a constructor: the component is attached afterwards.
    Object& object() const { return *object_; }

    bool enabled() const { return enabled_; }
    /// A disabled component gets no ticks, but its sequences and delayed calls go on and it still hears of contacts.
    void SetEnabled(bool enabled);
    /// Enabled, on an active object, and woken.
    bool running() const { return running_; }

    /// Runs the sequence's first step now. It is stopped when the object is deactivated or destroyed.
    SequenceId Start(Sequence sequence);
    void Stop(SequenceId sequence);
    void StopSequences() { ++sequenceEpoch_; }

    /// Calls a lambda or one of this component's methods after `seconds` of game time, and from then on every
    /// `period` if that is above 0. Deactivating or destroying the object cancels the call.
    void Delay(std::string name, float seconds, std::function<void()> call, float period = 0);
    template <class Self>
    void Delay(std::string name, float seconds, void (Self::*method)(), float period = 0) {
        Delay(std::move(name), seconds, std::bind_front(method, static_cast<Self*>(this)), period);
    }
    void Cancel(std::string_view name);
    void CancelDelays() { ++delayEpoch_; }

    /// Runs code on this component's behalf. What it throws is logged under the component's name, and goes no further.
    template <class Code>
    bool Guard(Code&& code) {
        try {
            code();
            return true;
        } catch (const std::exception& failure) {
            Blame(failure);
            return false;
        }
    }

private:
    friend class Object;
    friend class PhysicsWorld;
    friend class Scheduler;
    friend class World;

    /// Once, when the object is first active. Its whole scene or template has been built by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first tick.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only after OnCreate.
    virtual void OnDestroy() {}

    // A tick that a component does not override signs itself off, and costs nothing from then on.
    virtual void OnStep() { Ignore(Tick::step); }
    virtual void OnFrame() { Ignore(Tick::frame); }
    /// After the sequences: the turn of tweens and animations.
    virtual void OnAnimate() { Ignore(Tick::animate); }
    virtual void OnLateFrame() { Ignore(Tick::late); }

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    /// The object's world pose, parent or layer is changing. Sent once, until the world pose is next read, and only
    /// after Object::ReportMoves. It is for making a note: it must not touch any object.
    virtual void OnMoved() {}

    void Ignore(Tick tick);
    void Blame(const std::exception& failure) const;
    /// Calls the hooks that bring the component in line with its own and its object's switches.
    void Refresh();

    static constexpr int unlisted = -1;
    static constexpr int ignored = -2;

    Object* object_ = nullptr;
    std::array<int, tickCount> tickSlots_{unlisted, unlisted, unlisted, unlisted};  // its places in the world's lists
    // A sequence or a delayed call belongs to the epoch in which it began, and ends with it.
    std::uint32_t sequenceEpoch_ = 0;
    std::uint32_t delayEpoch_ = 0;
    bool enabled_ = true;
    bool woken_ = false;  // its builder has finished
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
};

}  // namespace engine
