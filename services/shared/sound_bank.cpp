/*
 * Turns the lists of sound names into audio sources once, on creation, and afterwards plays them
 * by number. The names must therefore be filled in before OnCreate runs, as later additions get no
 * source. A number outside its list throws from `at`.
 */
#include "services/shared/sound_bank.h"

#include "engine/audio/audio.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace services {

using engine::AudioSource;
using engine::Object;
using engine::Ref;

void SoundBank::OnCreate() {
    object().AddChild("Voices", [this](Object& voices) {
        const auto add = [&voices](const std::vector<std::string>& sounds, int copies, bool loop) {
            Sources sources;
            for (const std::string& sound : sounds) {
                // Copies of one sound lie side by side, which the index sum in PlaySoundFXLoop
                // relies on.
                for (int i = 0; i < copies; ++i) sources.emplace_back(voices.Add<AudioSource>(sound))->loop = loop;
            }
            return sources;
        };
        SourceSFX = add(SoundFXSingle, 1, false);
        SourceFXLoop = add(SoundFXMulty, MAXFXLOOP, false);
        SourceBG = add(SoundBG, 1, true);
    });
}

void SoundBank::PlaySoundFX(int index) {
    AudioSource& source = *SourceSFX.at(index);
    if (SoundSfx && !source.IsPlaying()) source.Play();
}

void SoundBank::PlaySoundFXLoop(int index) {
    for (int voice = 0; SoundSfx && voice < MAXFXLOOP; ++voice) {
        // With three voices, effect 2 owns sources 6, 7 and 8. If all are busy, the request is
        // dropped.
        AudioSource& source = *SourceFXLoop.at(index * MAXFXLOOP + voice);
        if (!source.IsPlaying()) return source.Play();
    }
}

void SoundBank::PlaySoundBG(int index) {
    AudioSource& source = *SourceBG.at(index);
    // Checked before anything is stopped, so a refused request leaves the present tune alone.
    if (!SoundMusic || source.IsPlaying()) return;
    SoundBGALLStop();
    source.Play();
}

void SoundBank::SoundSFXALLStop() {
    for (const Ref<AudioSource>& source : SourceSFX) source->Stop();
}

void SoundBank::SoundBGALLStop() {
    for (const Ref<AudioSource>& source : SourceBG) source->Stop();
}

}  // namespace services
