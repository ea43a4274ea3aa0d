// Callbacks that go away with their owners.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// A function and its owner: `{door, &Door::Open}` or `{door, [&door] { door.Turn(90); }}`.
/// Calling it does nothing once the owner is gone, so the function may hold the owner by reference.
template <class... Args>
class Handler {
public:
    Handler() = default;

    template <std::derived_from<Referable> Owner, class Function>
    Handler(Owner& owner, Function function) : owner_(owner) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            function_ = std::bind_front(function, &owner);
        } else {
            function_ = std::move(function);
        }
    }

    const Ref<Referable>& owner() const { return owner_; }
    explicit operator bool() const { return static_cast<bool>(owner_); }

    void operator()(Args... args) const {
        if (owner_) function_(args...);
    }

private:
    Ref<Referable> owner_;
    std::function<void(Args...)> function_;
};

using Action = Handler<>;

/// Handlers that are called in the order in which they were added.
template <class... Args>
class Event {
public:
    void Add(Handler<Args...> handler) {
        std::erase_if(handlers_, [](const auto& old) { return !old; });
        handlers_.push_back(std::move(handler));
    }

    template <class Owner, class Function>
    void Add(Owner& owner, Function function) {
        Add({owner, std::move(function)});
    }

    void Remove(Referable& owner) {
        std::erase_if(handlers_, [&owner](const auto& handler) { return handler.owner().get() == &owner; });
    }

    void Clear() { handlers_.clear(); }

    void Raise(Args... args) const {
        const auto handlers = handlers_;  // a handler may change the list
        for (const auto& handler : handlers) handler(args...);
    }

private:
    std::vector<Handler<Args...>> handlers_;
};

}  // namespace engine
