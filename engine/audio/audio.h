// Sounds and music. A sound is named by its path among the baked sounds, as in "quiz/click". All play in real time,
// whatever the time scale, and wait while the app is covered.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {

/// Plays sounds for its object. Disabling or deactivating it stops them, and then it starts no others.
class AudioSource : public Component {
public:
    explicit AudioSource(std::string clipName = "") : clip(std::move(clipName)) {}

    std::string clip;
    bool loop = false;
    bool playOnEnable = false;

    // These act on what is playing too.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    /// 2 is twice as fast, and an octave up.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);

    /// Plays `clip`, if there is one, from its start and in place of the clip that was playing.
    void Play();
    void Play(std::string newClip);
    /// Plays a sound once, over whatever is playing.
    void PlayOneShot(const std::string& sound);

    // These take in the one-shots.
    void Pause();
    void Resume();
    void Stop();
    /// False while it is paused, but not while it only waits for the app to be uncovered.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    float volume_ = 1;
    float pitch_ = 1;
};

/// Plays a sound to its end, whatever becomes of the scene.
void PlaySound(const std::string& sound, float volume = 1);

/// The volume of everything, from 0 to 1.
float ListenerVolume();
void SetListenerVolume(float volume);

}  // namespace engine
