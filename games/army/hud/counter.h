// An amount that the player holds, and the label that always shows it.
#pragma once

#include <algorithm>
#include <string>

#include "engine/animation/motions.h"
#include "engine/core/ref.h"
#include "engine/render/text.h"

namespace army {

class Counter {
public:
    explicit Counter(int start) : value_(start) {}

    int value() const { return value_; }

    void ShowOn(engine::Text& label) {
        label_ = label;
        Set(value_);
    }

    void Set(int value) {
        value_ = std::min(value, most);
        label_->text = std::to_string(value_);
    }

    void Add(int amount) {
        Set(value_ + amount);
        engine::Pulse(label_->object());
    }

private:
    static constexpr int most = 1'000'000'000;

    int value_;
    engine::Ref<engine::Text> label_;
};

}  // namespace army
