// The shell's sounds, which live for the whole run.
#pragma once

#include "services/shared/sound_bank.h"
#include "shell/common.h"

namespace shell {

/// The four interface sounds: the audio sources of its object, in this order. The first copy stays.
class SoundSingleton : public Component {
public:
    static inline Ref<SoundSingleton> instance;

    static void PlayClickSound();
    static void PlaySuccessSound();
    static void PlayFailedSound();
    static void PlayTakeScreenshotSound();

private:
    void OnCreate() override;

    Ref<AudioSource> clickSound;
    Ref<AudioSource> successSound;
    Ref<AudioSource> failedSound;
    Ref<AudioSource> takeScreenshotSound;
};

/// The quiz's effect bank. The latest copy takes the place of the one before.
class Sound : public SoundBank {
public:
    static inline Ref<Sound> Instance;

    /// Cuts off any other single effect.
    void PlaySoundFX(int index);
    void PlaySoundRight() { PlaySoundFX(DecorRandom().Int(0, 6)); }
    void PlaySoundWrong() { PlaySoundFX(DecorRandom().Int(6, 13)); }
    /// For going on to the next question.
    void PlaySoundTiep() { PlaySoundFX(DecorRandom().Int(13, 18)); }

    /// Sets both switches from the saved sound setting.
    void FollowSettings();

private:
    void OnCreate() override;
};

/// Keeps the bank's first tune playing through the hub and the quiz, and nowhere else.
class ThemeMusic : public Component {
    void OnLateFrame() override;
};

}  // namespace shell
