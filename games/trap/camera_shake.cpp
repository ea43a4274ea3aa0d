/*
 * Moves the camera to a random point around its centre each frame until the shake runs out, then
 * holds it at rest, or leaves it where it is while dontResetCamera is set.
 */
#include "games/trap/camera_shake.h"

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "games/trap/trap_game_manager.h"

namespace trap {

using engine::DecorRandom;
using engine::Time;
using engine::UnitVector;

void CameraShake::Stop() {
    shakeDuration = 0;
    centre_ = TrapGameManager::instance->dontResetCamera ? object().localPosition() : originalPos;
    object().SetLocalPosition(centre_);
}

void CameraShake::OnFrame() {
    if (shakeDuration <= 0) return Stop();
    if (!TrapGameManager::instance->dontResetCamera) centre_ = originalPos;
    if (Time::Delta() > 0) {
        // The square root spreads points evenly over the disc instead of crowding its middle: a
        // draw of 0.25 reaches half of shakeAmount.
        const float reach = std::sqrt(DecorRandom().Float(0, 1)) * shakeAmount;
        object().SetLocalPosition(centre_ + UnitVector(DecorRandom().Float(0, 360)) * reach);
        shakeDuration -= Time::Delta() * decreaseFactor;
    }
}

}  // namespace trap
