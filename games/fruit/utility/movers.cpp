/*
 * Slides one object to its place in the scene and eases another after a target. Both cover a share
 * of the way that is left in each frame or step, and do not interpolate from a fixed start. Their
 * OnStart stores the goal or the offset on which the later moves rest.
 */
#include "games/fruit/utility/movers.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/time.h"
#include "games/fruit/global_value.h"

namespace fruit {

using engine::Clamp01;
using engine::Lerp;
using engine::Log;
using engine::Time;
using engine::Vec2;

void AnimationCurveMover::OnStart() {
    PlayOwnSound(object());
    // Read before the shift, or the object would slide to the shifted place.
    objStartPosition = object().position();
    if (quickSlideOnEnable) object().Translate(slideFromDistance);
    Delay("Delay", moveDelayTime, [this] { isReadyAfterDelay = true; });
    if (!showDebugInfo) return;
    Log("{} slides to ({}, {})", object().name, objStartPosition.x, objStartPosition.y);
    GetDebugInfo();
    Delay("GetDebugInfo", 0.1f, &AnimationCurveMover::GetDebugInfo, 0.25f);
}

void AnimationCurveMover::OnFrame() {
    if (!isReadyAfterDelay) return;
    // At step 0.5 a linear curve halves what is left, say from 40 units to 20.
    object().SetPosition(Lerp(Vec2{object().position()}, objStartPosition, Clamp01(aCurve(step))));
    step += moveSpeed * Time::Delta();
    if (step < 1) return;
    // Only this component is switched off; the object stays.
    if (destroyAfterMove) return SetEnabled(false);
    step = 0;
    object().Translate(slideFromDistance);
}

void AnimationCurveMover::GetDebugInfo() {
    Log("{} is at ({}, {}), step {}", object().name, object().position().x, object().position().y, step);
}

void ObjectFollow::OnStart() {
    offset = object().position() - target->position();
    lastRealTime = Time::FrameClock();
}

void ObjectFollow::OnStep() {
    const auto realSeconds = static_cast<float>(Time::FrameClock() - std::exchange(lastRealTime, Time::FrameClock()));
    // The cap prevents overshooting: 0.3 seconds at a smoothing of 5 would give a share of 1.5.
    const float share = std::min((ignoreGameTime ? realSeconds : Time::step) * smoothing, 1.0f);
    object().SetPosition(Lerp(object().position(), target->position() + offset, share));
}

}  // namespace fruit
