// Handles that read as empty once their target is gone.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

/// Something a Ref can point at. It holds a slot of a table; the slot's generation moves on when it leaves.
class Referable {
public:
    Referable();
    virtual ~Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    /// Empties every Ref to this, ahead of its destructor.
    void Expire();

private:
    template <class T>
    friend class Ref;

    struct Id {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;  // 0 is nobody's
    };
    struct Slot {
        Referable* target = nullptr;
        std::uint32_t generation = 1;
    };

    static Referable* Resolve(Id id) {
        return id.generation != 0 && slots_[id.slot].generation == id.generation ? slots_[id.slot].target : nullptr;
    }

    static std::vector<Slot> slots_;
    static std::vector<std::uint32_t> freeSlots_;
    Id id_;
};

/// A type's name as it is written in the source.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A handle to an object or a component: test it like a pointer. Using an empty one throws.
///
/// A plain reference is good until the frame ends. Whatever is kept longer, in a field or across a wait, is a Ref.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Ref(U& target) : id_(static_cast<const Referable&>(target).id_) {}
    template <std::derived_from<T> U>
    Ref(U* target) : Ref(target ? Ref(*target) : Ref()) {}
    template <std::derived_from<T> U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return static_cast<T*>(Referable::Resolve(id_)); }
    explicit operator bool() const { return Referable::Resolve(id_) != nullptr; }

    T& operator*() const {
        T* target = get();
        if (!target) ThrowEmptyRef(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }

    /// All empty handles are equal.
    bool operator==(const Ref& other) const { return Referable::Resolve(id_) == Referable::Resolve(other.id_); }

private:
    Referable::Id id_;
};

template <std::derived_from<Referable> T>
Ref(T&) -> Ref<T>;

}  // namespace engine
