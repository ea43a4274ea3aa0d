/*
 * Keeps the slot table behind the Refs: an object takes a slot when constructed and gives it back
 * on expiry with a higher generation, so handles that hold the old generation resolve to null even
 * after the slot is reused.
 */
#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace engine {

std::vector<Referable::Slot> Referable::slots_;
std::vector<std::uint32_t> Referable::freeSlots_;

Referable::Referable() {
    if (freeSlots_.empty()) {
        freeSlots_.push_back(static_cast<std::uint32_t>(slots_.size()));
        slots_.emplace_back();
    }
    const std::uint32_t slot = freeSlots_.back();
    freeSlots_.pop_back();
    slots_[slot].target = this;
    id_ = {slot, slots_[slot].generation};
}

Referable::~Referable() {
    Expire();
}

// Clears id_ at the end, so the destructor's call after an early Expire does nothing. A slot left
// at generation 1 goes back as generation 2.
void Referable::Expire() {
    if (id_.generation == 0) return;
    slots_[id_.slot] = {nullptr, id_.generation + 1};
    freeSlots_.push_back(id_.slot);
    id_ = {};
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence free; if demangling fails, the raw name
    // is returned.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

void ThrowEmptyRef(const std::type_info& type) {
    throw std::logic_error("used an empty Ref<" + TypeName(type) + ">");
}

}  // namespace engine
