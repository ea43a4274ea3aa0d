/*
 * Derives a run's two generators from one seed and turns raw 64-bit draws into ranged ints and
 * floats, so equal seeds with equal calls give equal numbers.
 */
#include "engine/core/random.h"

#include "engine/core/math.h"
#include "engine/core/run_state.h"

namespace engine {
namespace {

struct Generators {
    Rng rules;
    Rng decor;
};

}  // namespace

// SplitMix64.
std::uint64_t Rng::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int Rng::Int(int low, int high) {
    if (high <= low) return low;
    // Subtracting in 64 bits keeps a wide range from overflowing; from -3 to 3 the span is 6,
    // which gives -3 to 2.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float Rng::Float(float from, float to) {
    constexpr int mantissaBits = 24;
    // The top 24 bits fit a float exactly, so the fraction stays below 1.
    return Lerp(from, to, static_cast<float>(Next() >> (64 - mantissaBits)) / (1 << mantissaBits));
}

void SeedRun(std::uint64_t seed) {
    Rng source(seed);
    // Braces evaluate left to right, so rules gets the first fork.
    RunState<Generators>() = {source.Fork(), source.Fork()};
}

Rng& Random() {
    return RunState<Generators>().rules;
}

Rng& DecorRandom() {
    return RunState<Generators>().decor;
}

}  // namespace engine
