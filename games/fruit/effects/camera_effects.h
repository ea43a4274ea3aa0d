// What a bomb does to the camera: it shakes, and its colours come apart.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/sequence.h"

namespace fruit {

class SimpleCameraShake : public engine::Component {
public:
    float shakeDuration = 0.5f;
    float shakeMagnitude = 0.1f;  // units a frame

    void StartShake();

private:
    void OnStart() override { startPos = object().position(); }
    engine::Sequence Shake();

    engine::Vec3 startPos{0};
};

class ChromaticAberration : public engine::Component {
public:
    // The fringe at rest and at its widest, in design pixels, and the pixels a second between the two.
    float minTime = 0;
    float maxTime = 5;
    float speedMulti = 1;

    void StartAberration();

private:
    engine::Sequence RiseAndFall();
};

}  // namespace fruit
