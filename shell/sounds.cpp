/*
 * Routes the shell's sounds to two objects that outlive scene changes, each found through a static
 * handle. The interface sounds go through the saved settings, except for success, which the quiz's
 * bank plays. The static calls use their handle unchecked, so the object's OnCreate must have run
 * first. ThemeMusic looks at the bank's music switch and the current scene in each late frame, and
 * starts or stops the tune to match.
 */
#include "shell/sounds.h"

#include "engine/audio/audio.h"
#include "engine/core/ref.h"
#include "engine/core/scenes.h"
#include "services/shared/sound_bank.h"
#include "shell/m_settings.h"

namespace shell {

using engine::AudioSource;
using engine::Ref;
using engine::Scenes;

void SoundSingleton::OnCreate() {
    // A later copy leaves before it touches the handle, so the sources in use stay those of the
    // first.
    if (instance) return object().Destroy();
    instance = this;
    object().Persist();

    // The order of the sources below the object decides which sound is which, and at() throws if
    // there are fewer than four.
    const std::vector<AudioSource*> sources = object().GetAllBelow<AudioSource>();
    clickSound = sources.at(0);
    successSound = sources.at(1);
    failedSound = sources.at(2);
    takeScreenshotSound = sources.at(3);
}

void SoundSingleton::PlayClickSound() {
    Settings().playSound(*instance->clickSound);
}

void SoundSingleton::PlaySuccessSound() {
    Sound::Instance->PlaySoundRight();
}

void SoundSingleton::PlayFailedSound() {
    Settings().playSound(*instance->failedSound);
}

void SoundSingleton::PlayTakeScreenshotSound() {
    Settings().playSound(*instance->takeScreenshotSound);
}

void Sound::OnCreate() {
    SoundBank::OnCreate();
    // The handle is switched to the new copy before the older one is destroyed, so it never names
    // a dying bank. For the first copy the exchange gives an empty handle, and nothing is
    // destroyed.
    if (const Ref<Sound> older = std::exchange(Instance, this)) older->object().Destroy();
    object().Persist();
    FollowSettings();
}

void Sound::PlaySoundFX(int index) {
    // The stop has to come first, or it would silence the effect that was just asked for.
    if (SoundSfx) SoundSFXALLStop();
    SoundBank::PlaySoundFX(index);
}

// The switches are copies, so a change of the saved setting reaches the bank only when this is
// called again.
void Sound::FollowSettings() {
    SoundSfx = Settings().sound;
    SoundMusic = Settings().sound;
}

// Asks anew in each frame, so a scene change or a flipped switch needs no call from elsewhere.
// Both bank calls are therefore repeated for as long as nothing changes.
void ThemeMusic::OnLateFrame() {
    Sound& bank = *Sound::Instance;
    const int scene = Scenes::CurrentIndex();
    if (bank.SoundMusic && scene >= MSettings::MAIN_SCENE && scene <= MSettings::PASS_SCENE) {
        bank.PlaySoundBG(0);
    } else {
        bank.SoundBGStop(0);
    }
}

}  // namespace shell
