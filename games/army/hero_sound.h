// The game's sounds, by what they are for.
#pragma once

#include "engine/core/ref.h"
#include "games/army/data/define.h"
#include "services/shared/sound_bank.h"

namespace army {

/// Effects with one voice. The first four are a unit being placed, by element.
enum class Fx { workerBought = elementCount, click, reward, failure, won, lost };
/// Effects with several voices. The first four are a skill being launched, by element.
enum class ManyFx { orbDropped = elementCount, orbCollected, dying };

class HeroSound : public services::SoundBank {
public:
    static constexpr int battleTrack = 0;
    static inline engine::Ref<HeroSound> Instance;

    HeroSound() { Instance = this; }

    static void Play(Fx effect) { Instance->PlaySoundFX(static_cast<int>(effect)); }
    static void Play(ManyFx effect) { Instance->PlaySoundFXLoop(static_cast<int>(effect)); }

    static void PlaySoundFXDelayTime(Fx effect) {
        constexpr float seconds = 0.5f;
        if (Instance->SoundSfx) Instance->Delay("PlaySoundFX", seconds, [effect] { Play(effect); });
    }
};

}  // namespace army
