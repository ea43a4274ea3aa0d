/*
 * Builds copies below the pool's own object and lends them out; a copy's own switch is the only
 * record of whether it is free.
 */
#include "engine/core/pool.h"

namespace engine {
namespace {

constexpr Vec2 parkingPlace{-100, 0};

}  // namespace

Ref<Object> ObjectPool::GetPoolObject(int index) {
    Fill();
    for (Ref<Object>& copy : copies_.at(index)) {
        // A copy destroyed elsewhere leaves an empty Ref, and its slot is filled again.
        if (!copy) copy = MakeCopy(index);
        // Not `active()`, which would make lent copies look free while the pool's object is off.
        if (!copy->activeSelf()) return copy;
    }
    return Willgrow ? copies_[index].emplace_back(MakeCopy(index)) : nullptr;
}

const std::vector<Ref<Object>>& ObjectPool::Copies(int index) {
    Fill();
    return copies_.at(index);
}

// Whoever asks first has the pool filled, so the order of the starts does not matter.
void ObjectPool::Fill() {
    // Templates added later get their copies on the next call.
    while (copies_.size() < Pool.size()) {
        const int index = static_cast<int>(copies_.size());
        copies_.emplace_back();
        for (int i = 0; i < PoolCount; ++i) copies_[index].emplace_back(MakeCopy(index));
    }
}

Object& ObjectPool::MakeCopy(int index) {
    const auto build = [this, index](Object& copy) {
        Pool[index](copy);
        copy.SetActive(false);
    };
    return Spawn(build, parkingPlace, object());
}

}  // namespace engine
