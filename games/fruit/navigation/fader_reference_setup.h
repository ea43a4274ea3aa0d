// The picture that covers the screen between two scenes. It keeps its canvas through scene loads.
#pragma once

#include "engine/animation/ease.h"
#include "engine/animation/tween.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/visual.h"

namespace fruit {

class FaderReferenceSetup : public engine::Component {
public:
    static constexpr const char* canvasName = "MODFaderPrefab(DontDestroyOnLoad)";
    static inline engine::Ref<FaderReferenceSetup> ourFaderReference;

    /// From the start of a fade out to the start of the fade in. No touch gets past it meanwhile.
    static bool IsCovering() { return ourFaderReference && ourFaderReference->group().touchable; }

    /// In real time.
    void CrossFade(float alpha, float seconds) {
        group().touchable = alpha > 0;
        engine::StopTweens(object());
        engine::FadeTo(object(), alpha, seconds).Eased(engine::ease::Linear).InRealTime();
    }

private:
    void OnCreate() override {
        if (ourFaderReference) return object().parent()->Destroy();
        ourFaderReference = this;
        object().parent()->Persist();
    }

    engine::CanvasGroup& group() const { return *object().Get<engine::CanvasGroup>(); }
};

}  // namespace fruit
