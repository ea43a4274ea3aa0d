/*
 * Shakes the camera and spreads its colour fringe for a moment. Both components work alike: a
 * public Start method stops the sequence still running and starts a new one, which moves a value a
 * little in every frame. The shake ends by putting back the position kept at the start, and the
 * fringe ends at minTime, so no trace of an effect stays once it has run out.
 */
#include "games/fruit/effects/camera_effects.h"

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/core/sequence.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace fruit {

using engine::Camera;
using engine::Clamp01;
using engine::DecorRandom;
using engine::MoveToward;
using engine::NextFrame;
using engine::Ref;
using engine::Sequence;
using engine::Time;
using engine::Vec2;

// Without the stop, two shakes would jolt the same object, and the first to end would snap it back
// under the other.
void SimpleCameraShake::StartShake() {
    StopSequences();
    Start(Shake());
}

Sequence SimpleCameraShake::Shake() {
    for (float elapsed = 0; elapsed < shakeDuration;) {
        elapsed += Time::Delta();
        // With 0.5 seconds in all, the damper is 1 up to 0.375, a half at 0.4375 (3.5 - 3 = 0.5)
        // and 0 at the end.
        const float damper = 1 - Clamp01(4 * elapsed / shakeDuration - 3);  // it dies away in the last quarter
        const Vec2 jolt{DecorRandom().Float(-1, 1), DecorRandom().Float(-1, 1)};
        // In a pause the jolts would add up without end.
        if (Time::Delta() > 0) object().Translate(jolt * shakeMagnitude * damper);
        co_await NextFrame();
    }
    // The jolts are relative and don't cancel out. startPos comes from OnStart, not from here, so
    // a shake that cut another short still ends at the true place.
    object().SetPosition(startPos);
}

void ChromaticAberration::StartAberration() {
    StopSequences();
    Start(RiseAndFall());
}

// Runs from minTime up to maxTime and back, 5 seconds each way with the defaults. The test for
// equality can end because MoveToward stops exactly on its target. The camera must sit on the same
// object.
Sequence ChromaticAberration::RiseAndFall() {
    const Ref<Camera> camera = object().Get<Camera>();
    const std::array targets{maxTime, minTime};
    camera->fringe = minTime;
    for (const float target : targets) {
        while (camera->fringe != target) {
            camera->fringe = MoveToward(camera->fringe, target, Time::Delta() * speedMulti);
            co_await NextFrame();
        }
    }
}

}  // namespace fruit
