// The game's three sound channels: jingles, effects, and the noise of the players' engines.
#pragma once

#include "games/tank/common.h"

namespace tank {

class AudioManager : public Component {
public:
    enum class PlayerAudioType { Idle, Move };

    static inline Ref<AudioManager> Instance;

    Ref<AudioSource> MainAudioSource;
    Ref<AudioSource> SecondaryAudioSource;
    Ref<AudioSource> PlayerAudioSource;
    // Each is raised once, when its channel next falls silent, and is then emptied.
    Event<> FinishPlayMainSoundEvent;
    Event<> FinishPlaySecondarySoundEvent;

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
