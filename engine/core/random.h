// Random numbers. They all follow from the run's seed, and are the same on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace engine {

class Rng {
public:
    explicit Rng(std::uint64_t seed = 0) : state_(seed) {}

    /// From `low` up to but excluding `high`; `low` when there is nothing between them.
    int Int(int low, int high);
    /// Between the two, in either order.
    float Float(float from, float to);
    bool Chance(float probability) { return Float(0, 1) < probability; }
    /// 1 or -1.
    float Sign() { return Chance(0.5f) ? 1 : -1; }
    /// A generator of its own, seeded from this one.
    Rng Fork() { return Rng(Next()); }

    template <class Items>
    auto& Pick(Items& items) {
        if (std::empty(items)) throw std::logic_error("picked from an empty list");
        return items[Int(0, static_cast<int>(std::size(items)))];
    }

    template <class Items>
    void Shuffle(Items& items) {
        const int count = static_cast<int>(std::size(items));
        for (int i = 0; i < count; ++i) std::swap(items[i], items[Int(i, count)]);
    }

private:
    std::uint64_t Next();

    std::uint64_t state_;
};

void SeedRun(std::uint64_t seed);

/// The generator for rules.
Rng& Random();

/// The generator for what is only seen or heard, so that a change of dressing never changes how a seed plays.
Rng& DecorRandom();

}  // namespace engine
