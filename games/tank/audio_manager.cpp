/*
 * Plays sounds on three channels through static calls that all go to Instance, so OnCreate must
 * have run before them. OnFrame watches the first two channels and raises their finish events once
 * they are silent. Work that has to wait for the end of a sound, such as bringing the engines back
 * after a jingle, is added to those events.
 */
#include "games/tank/audio_manager.h"

#include "engine/audio/audio.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "games/tank/players.h"

namespace tank {

using engine::AudioSource;
using engine::Event;
using engine::Ref;

namespace {

constexpr float pitch = 1.2f;

void RaiseIfSilent(const AudioSource& channel, Event<>& finished) {
    // The event is emptied before it is raised, so a handler that adds another one leaves it for
    // the next silence.
    if (!channel.IsPlaying()) std::exchange(finished, {}).Raise();
}

}  // namespace

void AudioManager::OnCreate() {
    Instance = this;
    for (const Ref<AudioSource>& channel : {MainAudioSource, SecondaryAudioSource, PlayerAudioSource}) {
        channel->SetPitch(pitch);
    }
}

void AudioManager::OnFrame() {
    RaiseIfSilent(*MainAudioSource, FinishPlayMainSoundEvent);
    RaiseIfSilent(*SecondaryAudioSource, FinishPlaySecondarySoundEvent);
}

void AudioManager::PlayMainSound(const std::string& clip) {
    if (clip.empty()) return;
    EnablePlayerSound(false);
    Instance->MainAudioSource->PlayOneShot(clip);
    Instance->FinishPlayMainSoundEvent.Add(*Instance, [] { EnablePlayerSound(true); });
}

void AudioManager::PlaySecondarySound(const std::string& clip) {
    if (!clip.empty() && Instance->enableSecondarySound_) Instance->SecondaryAudioSource->PlayOneShot(clip);
}

void AudioManager::PlaySoundPlayer(const std::string& clip, bool loop, Block player, PlayerAudioType type) {
    AudioSource& channel = *Instance->PlayerAudioSource;
    if (clip.empty() || !channel.enabled()) return;
    // Noted before the checks below, so that the other player's idle noise is refused even if this
    // clip is already playing.
    Instance->engines_[player] = type;
    if (type == PlayerAudioType::Idle && Instance->engines_[OtherPlayer(player)] == PlayerAudioType::Move) return;
    if (channel.IsPlaying() && channel.clip == clip) return;
    channel.loop = loop;
    channel.Play(clip);
}

void AudioManager::StopSoundPlayer(Block player) {
    Instance->engines_[player] = PlayerAudioType::Idle;
    // The players share one channel, so this also silences the other one until its next
    // PlaySoundPlayer.
    Instance->PlayerAudioSource->Stop();
}

void AudioManager::EnableSecondarySound(bool enable) {
    AudioManager& audio = *Instance;
    audio.enableSecondarySound_ = enable;
    // Reads the switch when it runs: if effects are allowed again before the last one ends, the
    // waiting handler leaves the channel enabled.
    const auto applySwitch = [&audio] { audio.SecondaryAudioSource->SetEnabled(audio.enableSecondarySound_); };
    enable ? applySwitch() : audio.FinishPlaySecondarySoundEvent.Add(audio, applySwitch);
}

void AudioManager::Silence() {
    // Pending finish events are kept, and the next OnFrame raises them.
    Instance->MainAudioSource->Stop();
    Instance->SecondaryAudioSource->Stop();
    for (const Block player : bothPlayers) StopSoundPlayer(player);
}

}  // namespace tank
