/*
 * Numbers layers in the order in which their names are first used, starting with "Default" as 0.
 */
#include "engine/core/layer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

Layer::Layer(std::string_view name) {
    static std::vector<std::string> names{"Default"};
    index_ = static_cast<int>(std::ranges::find(names, name) - names.begin());
    // A 65th name would get index 64, past the last bit of a LayerMask.
    if (index_ == limit) throw std::length_error("too many layers");
    if (index_ == std::ssize(names)) names.emplace_back(name);
}

}  // namespace engine
