// Keeps the sounds that are playing, and brings the device in line with them once a frame. Games use audio.h.
#pragma once

#include <list>
#include <map>
#include <optional>

#include "engine/audio/audio.h"
#include "engine/audio/detail/sound.h"
#include "engine/audio/detail/sound_device.h"

namespace engine {

/// On whose behalf a sound plays.
struct Cue {
    enum class Role { loose, clip, oneShot };

    Role role = Role::loose;
    Ref<AudioSource> source;  // unless it is loose
    float volume = 1;         // if it is loose
};

class Mixer {
public:
    float volume = 1;

    /// Without this the run is silent, and opens its stand-in for a card with the first sound.
    void UseSoundCard() { opening_ = SoundDevice::OpenCard(); }
    void Update();

    /// When all voices are taken, the oldest effect makes way; music and loops never do.
    void Play(const std::string& name, const Cue& cue);
    void SetPaused(const AudioSource& source, bool paused);
    void StopClip(const AudioSource& source);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    /// Lets go of the sounds that nothing plays, as when a scene has closed. They load again when next played.
    void ForgetSilentSounds();
    std::vector<std::string> HeldSounds() const;  // by name

private:
    struct Voice {
        Sound& sound;
        Cue cue;
        bool overCover;  // begun under the present cover, which therefore does not pause it
        bool paused = false;
        std::optional<Playback> playback;  // from the first update with a device

        bool Of(const AudioSource& source) const { return cue.source.get() == &source; }
        bool Loops() const { return cue.role == Cue::Role::clip && cue.source && cue.source->loop; }
    };

    Sound* Find(const std::string& name);
    bool FreeAVoice();
    bool DeviceIsReady();
    void Drive(Voice& voice, bool covered) const;

    // In this order, because each needs those before it until it is gone.
    std::future<std::unique_ptr<SoundDevice>> opening_;
    std::unique_ptr<SoundDevice> device_;
    std::map<std::string, std::unique_ptr<Sound>> sounds_;
    std::list<Voice> voices_;  // oldest first
};

}  // namespace engine
