/*
 * Runs the pulse as a sequence on a helper component that is added to the object on first use and
 * reused after that. The helper remembers the resting scale for as long as a pulse is under way.
 */
#include "services/shared/zoom_pulse.h"

#include <optional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace services {

using engine::Component;
using engine::NextFrame;
using engine::Object;
using engine::Sequence;

namespace {

// Absolute, whatever the object's own scale.
constexpr float growStep = 0.1f;
constexpr float shrinkStep = 0.05f;

class Zoomer : public Component {
public:
    void Zoom(float peak) {
        StopSequences();
        // During a pulse the object's scale is a passing one, so the remembered scale goes first.
        Start(Run(restScale_.value_or(object().localScale().x), peak));
    }

private:
    void OnDisable() override { Settle(); }

    Sequence Run(float rest, float peak) {
        restScale_ = rest;
        float scale = rest / 4;
        // With rest 1 and peak 1.2 it climbs from 0.25 to about 1.25, as the last step may pass
        // the peak.
        while (scale < rest * peak) {
            object().SetLocalScale(scale += growStep);
            co_await NextFrame();
        }
        while (scale > rest) {
            object().SetLocalScale(scale -= shrinkStep);
            co_await NextFrame();
        }
        // Removes what the last shrinking step overshot.
        Settle();
    }

    void Settle() {
        if (restScale_) object().SetLocalScale(*restScale_);
        restScale_.reset();
    }

    std::optional<float> restScale_;  // while a pulse runs
};

}  // namespace

void ZoomPulse(Object& object, float peak) {
    if (object.active()) object.GetOrAdd<Zoomer>().Zoom(peak);
}

}  // namespace services
