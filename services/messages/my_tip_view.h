// The tip: one line over the interface, for two seconds.
#pragma once

#include <string>

#include "engine/animation/motions.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/render/text.h"

namespace services {

class MyTipView : public engine::Component {
public:
    static inline engine::Ref<MyTipView> instance;

    engine::Ref<engine::Text> lblText;

    /// A second text within the two seconds replaces the first, and goes when that would have gone.
    static void ShowTips(std::string text) {
        engine::Object& tip = instance->object();
        tip.SetActive(true);
        tip.MoveToFront();
        instance->lblText->text = std::move(text);
        instance->Start(instance->HideLater());
        engine::PopIn(tip);
    }

private:
    void OnCreate() override {
        instance = this;
        object().SetActive(false);
    }

    engine::Sequence HideLater() {
        co_await engine::RealSeconds(2);
        object().SetActive(false);
    }
};

}  // namespace services
