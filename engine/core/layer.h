// Named layers, which decide what collides with what and what a query sees.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

/// A layer is known by its name: two made from one name are the same layer.
class Layer {
public:
    static constexpr int limit = 64;

    /// The layer that every object starts on.
    constexpr Layer() = default;
    explicit Layer(std::string_view name);

    int index() const { return index_; }
    bool operator==(const Layer&) const = default;

private:
    int index_ = 0;
};

class LayerMask {
public:
    constexpr LayerMask() = default;
    LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits_ |= std::uint64_t{1} << layer.index();
    }

    static constexpr LayerMask All() {
        LayerMask all;
        all.bits_ = ~std::uint64_t{0};
        return all;
    }

    bool Has(Layer layer) const { return (bits_ >> layer.index()) & 1; }

private:
    std::uint64_t bits_ = 0;
};

}  // namespace engine
