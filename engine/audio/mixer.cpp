/*
 * Keeps a list of voices and turns it into OpenAL playback once a frame. Play only adds a voice;
 * its Playback is made in the first Update that has a device, so sounds asked for while the card
 * is opening wait and then play from their start. Loaded sounds are kept by name, and voices refer
 * to them directly, so a sound may be dropped only when no voice uses it.
 */
#include "engine/audio/mixer.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr std::size_t voiceLimit = 48;

// A source that is gone counts as one that may not play.
bool MayPlay(const Cue& cue) {
    return cue.role == Cue::Role::loose || (cue.source && cue.source->enabled() && cue.source->object().active());
}

}  // namespace

void Mixer::Update() {
    voices_.remove_if([](const Voice& voice) { return !MayPlay(voice.cue); });
    if (voices_.empty() || !DeviceIsReady()) return;

    for (Voice& voice : voices_) Drive(voice, RunState<World>().covered);
    // Between driving and the check for finished voices, so that on the silent device a sound
    // started now already moves on in this frame.
    device_->Advance();
    voices_.remove_if([](const Voice& voice) { return voice.playback->Finished(); });
}

void Mixer::Play(const std::string& name, const Cue& cue) {
    if (!MayPlay(cue)) return;
    // Looked up before a voice is freed, so a missing sound does not cost a playing effect its
    // place.
    Sound* sound = Find(name);
    if (!sound || !FreeAVoice()) return;
    voices_.emplace_back(*sound, cue, RunState<World>().covered);
    Record("sound", {name});
}

void Mixer::SetPaused(const AudioSource& source, bool paused) {
    for (Voice& voice : voices_) {
        if (voice.Of(source)) voice.paused = paused;
    }
}

void Mixer::StopClip(const AudioSource& source) {
    voices_.remove_if([&](const Voice& voice) { return voice.Of(source) && voice.cue.role == Cue::Role::clip; });
}

void Mixer::Stop(const AudioSource& source) {
    voices_.remove_if([&](const Voice& voice) { return voice.Of(source); });
}

bool Mixer::IsPlaying(const AudioSource& source) const {
    // A voice still waiting for the device counts as playing.
    return std::ranges::any_of(voices_, [&](const Voice& voice) { return voice.Of(source) && !voice.paused; });
}

void Mixer::ForgetSilentSounds() {
    // Entries left empty by a failed load match no voice, so they go as well.
    std::erase_if(sounds_, [this](const auto& entry) {
        return std::ranges::none_of(voices_, [&](const Voice& voice) { return &voice.sound == entry.second.get(); });
    });
}

std::vector<std::string> Mixer::HeldSounds() const {
    std::vector<std::string> names;
    for (const auto& [name, sound] : sounds_) {
        if (sound) names.push_back(name);
    }
    return names;
}

Sound* Mixer::Find(const std::string& name) {
    std::unique_ptr<Sound>& sound = sounds_[name];
    // A failed load leaves an empty entry, so the next call tries the file again and logs again.
    if (!sound) sound = Sound::Load(name);
    if (!sound) LogError("the sound \"{}\" is missing or damaged", name);
    return sound.get();
}

bool Mixer::FreeAVoice() {
    if (voices_.size() < voiceLimit) return true;
    // Voices are oldest first, so this finds the oldest short sound that does not loop. If all 48
    // are long or looping, the new sound is refused.
    const auto effect =
        std::ranges::find_if(voices_, [](const Voice& voice) { return !voice.Loops() && !voice.sound.streamed(); });
    if (effect == voices_.end()) return false;
    voices_.erase(effect);
    return true;
}

bool Mixer::DeviceIsReady() {
    if (device_) return true;
    // No future means that UseSoundCard was not called. Otherwise the wait of zero only polls, and
    // the frame does not stall while the card opens.
    if (!opening_.valid()) {
        device_ = SoundDevice::OpenSilent();
    } else if (opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        device_ = opening_.get();
    }
    return device_ != nullptr;
}

void Mixer::Drive(Voice& voice, bool covered) const {
    if (!voice.playback) voice.playback.emplace(voice.sound);
    // Once uncovered, the voice loses its exemption, and the next cover pauses it like the others.
    if (!covered) voice.overCover = false;
    const Ref<AudioSource> source = voice.cue.source;
    // With a master volume of 0.5 and a source at 0.4, the gain is 0.2.
    voice.playback->Drive({.volume = volume * (source ? source->volume() : voice.cue.volume),
                           .pitch = source ? source->pitch() : 1,
                           .loop = voice.Loops(),
                           .paused = voice.paused || (covered && !voice.overCover)});
}

}  // namespace engine
