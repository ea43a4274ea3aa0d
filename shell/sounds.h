// The shell's sounds, which live for the whole run.
#pragma once

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "services/shared/sound_bank.h"

namespace shell {

/// The four interface sounds: the audio sources of its object, in this order. The first copy stays.
class SoundSingleton : public engine::Component {
public:
    static inline engine::Ref<SoundSingleton> instance;

    static void PlayClickSound();
    static void PlaySuccessSound();
    static void PlayFailedSound();
    static void PlayTakeScreenshotSound();

private:
    void OnCreate() override;

    engine::Ref<engine::AudioSource> clickSound;
    engine::Ref<engine::AudioSource> successSound;
    engine::Ref<engine::AudioSource> failedSound;
    engine::Ref<engine::AudioSource> takeScreenshotSound;
};

/// The quiz's effect bank. The latest copy takes the place of the one before.
class Sound : public services::SoundBank {
public:
    static inline engine::Ref<Sound> Instance;

    /// Cuts off any other single effect.
    void PlaySoundFX(int index);
    void PlaySoundRight() { PlaySoundFX(engine::DecorRandom().Int(0, 6)); }
    void PlaySoundWrong() { PlaySoundFX(engine::DecorRandom().Int(6, 13)); }
    /// For going on to the next question.
    void PlaySoundTiep() { PlaySoundFX(engine::DecorRandom().Int(13, 18)); }

    /// Sets both switches from the saved sound setting.
    void FollowSettings();

private:
    void OnCreate() override;
};

/// Keeps the bank's first tune playing through the hub and the quiz, and nowhere else.
class ThemeMusic : public engine::Component {
    void OnLateFrame() override;
};

}  // namespace shell
