// An amount that the player holds, and the label that always shows it.
#pragma once

#include "games/army/common.h"

namespace army {

class Counter {
public:
    explicit Counter(int start) : value_(start) {}

    int value() const { return value_; }

    void ShowOn(Text& label) {
        label_ = label;
        Set(value_);
    }

    void Set(int value) {
        value_ = std::min(value, most);
        label_->text = std::to_string(value_);
    }

    void Add(int amount) {
        Set(value_ + amount);
        Pulse(label_->object());
    }

private:
    static constexpr int most = 1'000'000'000;

    int value_;
    Ref<Text> label_;
};

}  // namespace army
