// The game's three sound channels: jingles, effects, and the noise of the players' engines.
#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "games/tank/players.h"

namespace tank {

class AudioManager : public engine::Component {
public:
    enum class PlayerAudioType { Idle, Move };

    static inline engine::Ref<AudioManager> Instance;

    engine::Ref<engine::AudioSource> MainAudioSource;
    engine::Ref<engine::AudioSource> SecondaryAudioSource;
    engine::Ref<engine::AudioSource> PlayerAudioSource;
    // Each is raised once, when its channel next falls silent, and is then emptied.
    engine::Event<> FinishPlayMainSoundEvent;
    engine::Event<> FinishPlaySecondarySoundEvent;

    /// A jingle. The engines are silent until it has ended.
    static void PlayMainSound(const std::string& clip);
    static void PlaySecondarySound(const std::string& clip);
    /// A moving tank's noise is never replaced by an idle one's.
    static void PlaySoundPlayer(const std::string& clip, bool loop, Block player, PlayerAudioType type);
    static void StopSoundPlayer(Block player);

    static void EnablePlayerSound(bool enable) { Instance->PlayerAudioSource->SetEnabled(enable); }
    /// Effects that are playing when they are disallowed play to their end.
    static void EnableSecondarySound(bool enable);
    /// Cuts off whatever is playing.
    static void Silence();

private:
    void OnCreate() override;
    void OnFrame() override;

    PerPlayer<PlayerAudioType> engines_;
    bool enableSecondarySound_ = true;
};

}  // namespace tank
