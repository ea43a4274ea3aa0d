// The picture that covers the screen between two scenes. It keeps its canvas through scene loads.
#pragma once

#include "games/fruit/common.h"

namespace fruit {

class FaderReferenceSetup : public Component {
public:
    static constexpr const char* canvasName = "MODFaderPrefab(DontDestroyOnLoad)";
    static inline Ref<FaderReferenceSetup> ourFaderReference;

    /// From the start of a fade out to the start of the fade in. No touch gets past it meanwhile.
    static bool IsCovering() { return ourFaderReference && ourFaderReference->group().touchable; }

    /// In real time.
    void CrossFade(float alpha, float seconds) {
        group().touchable = alpha > 0;
        StopTweens(object());
        FadeTo(object(), alpha, seconds).Eased(ease::Linear).InRealTime();
    }

private:
    void OnCreate() override {
        if (ourFaderReference) return object().parent()->Destroy();
        ourFaderReference = this;
        object().parent()->Persist();
    }

    CanvasGroup& group() const { return *object().Get<CanvasGroup>(); }
};

}  // namespace fruit
