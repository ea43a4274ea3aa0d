// The tile game's effects. Their switch lasts for the run, and is not saved.
#pragma once

#include "engine/core/ref.h"
#include "engine/core/run_state.h"
#include "services/shared/sound_bank.h"

namespace tiles {

/// In the order of the bank's sounds.
enum class Effect { choose, match, mismatch, deadBoard, combo4, combo5, play, hint, levelStart, tick, timeOver };

class SoundKimbaro : public services::SoundBank {
public:
    static inline engine::Ref<SoundKimbaro> Instance;

    static void Play(Effect effect) { Instance->PlaySoundFX(static_cast<int>(effect)); }

    void ToggleSfx() {
        SoundSfx = engine::RunState<Switch>().on = !SoundSfx;
        if (!SoundSfx) SoundStopSfx();
    }

    void SoundStopSfx() { SoundSFXALLStop(); }

private:
    struct Switch {
        bool on = true;
    };

    void OnCreate() override {
        services::SoundBank::OnCreate();
        Instance = this;
        SoundSfx = engine::RunState<Switch>().on;
    }
};

}  // namespace tiles
