// The addresses whose answer was refused for what it held, or whose host said nothing, which rest a while before
// they are asked for again.
#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/time.h"

namespace services {

/// A refused address rests 4 s, and twice as long after each further refusal in a row, up to 128 s. An answer that
/// is taken ends its rest. A download that simply failed is no refusal, unless its host said nothing at all: a failure
/// tells nothing of the next answer, but a host that holds a place without a word would hold it again.
class Refusals {
public:
    void Refuse(const std::string& address) {
        Rest& rest = rests_[address];
        rest.refusals = std::min(rest.refusals + 1, 1 + mostDoublings);
        rest.until = engine::Time::Now() + firstRest * (1 << (rest.refusals - 1));
    }
    void Accept(const std::string& address) { rests_.erase(address); }
    bool Rests(const std::string& address) const {
        const auto rest = rests_.find(address);
        return rest != rests_.end() && !engine::Time::Reached(engine::Time::Now(), rest->second.until);
    }

private:
    static constexpr double firstRest = 4;  // seconds
    static constexpr int mostDoublings = 5;

    struct Rest {
        int refusals = 0;
        double until = 0;  // in game time, as the panel's timer runs
    };
    std::map<std::string, Rest> rests_;
};

}  // namespace services
