// The tip: one line over the interface, for two seconds.
#pragma once

#include "services/common.h"

namespace services {

class MyTipView : public Component {
public:
    static inline Ref<MyTipView> instance;

    Ref<Text> lblText;

    /// A second text within the two seconds replaces the first, and goes when that would have gone.
    static void ShowTips(std::string text) {
        Object& tip = instance->object();
        tip.SetActive(true);
        tip.MoveToFront();
        instance->lblText->text = std::move(text);
        instance->Start(instance->HideLater());
        PopIn(tip);
    }

private:
    void OnCreate() override {
        instance = this;
        object().SetActive(false);
    }

    Sequence HideLater() {
        co_await RealSeconds(2);
        object().SetActive(false);
    }
};

}  // namespace services
