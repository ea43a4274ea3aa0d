/*
 * Passes what game code asks for on to the run's Mixer, which keeps the playing sounds. An
 * AudioSource holds only settings; the mixer reads them through the cue's source at each update,
 * so a new volume or pitch reaches sounds already begun.
 */
#include "engine/audio/audio.h"

#include "engine/audio/mixer.h"
#include "engine/core/math.h"
#include "engine/core/run_state.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::max(pitch, 0.0f);
}

void AudioSource::Play() {
    // Comes before the check for an empty clip, so that playing an empty clip still ends the old
    // one. One-shots go on.
    RunState<Mixer>().StopClip(*this);
    if (!clip.empty()) RunState<Mixer>().Play(clip, {.role = Cue::Role::clip, .source = this});
}

void AudioSource::Play(std::string newClip) {
    clip = std::move(newClip);
    Play();
}

void AudioSource::PlayOneShot(const std::string& sound) {
    RunState<Mixer>().Play(sound, {.role = Cue::Role::oneShot, .source = this});
}

void AudioSource::Pause() {
    RunState<Mixer>().SetPaused(*this, true);
}

void AudioSource::Resume() {
    RunState<Mixer>().SetPaused(*this, false);
}

void AudioSource::Stop() {
    RunState<Mixer>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return RunState<Mixer>().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void PlaySound(const std::string& sound, float volume) {
    // The cue keeps its default loose role, so no source's disabling can end it.
    RunState<Mixer>().Play(sound, {.volume = Clamp01(volume)});
}

float ListenerVolume() {
    return RunState<Mixer>().volume;
}

void SetListenerVolume(float volume) {
    RunState<Mixer>().volume = Clamp01(volume);
}

}  // namespace engine
