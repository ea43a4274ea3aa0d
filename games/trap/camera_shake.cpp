#include "games/trap/camera_shake.h"

#include "games/trap/trap_game_manager.h"

namespace trap {

void CameraShake::OnFrame() {
    if (!TrapGameManager::instance->dontResetCamera)
        centre_ = originalPos;
    else if (shakeDuration <= 0)
        centre_ = object().localPosition();

    if (shakeDuration <= 0) {
        shakeDuration = 0;
        object().SetLocalPosition(centre_);
    } else if (Time::Delta() > 0) {
        const float reach = std::sqrt(DecorRandom().Float(0, 1)) * shakeAmount;
        object().SetLocalPosition(centre_ + UnitVector(DecorRandom().Float(0, 360)) * reach);
        shakeDuration -= Time::Delta() * decreaseFactor;
    }
}

}  // namespace trap
