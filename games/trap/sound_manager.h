// The game's music and sounds, behind the two saved switches.
#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/platform/prefs.h"

namespace trap {

class SoundManager : public engine::Component {
public:
    static constexpr const char* soundKey = "IsSoundOn";
    static constexpr const char* musicKey = "IsMusicOn";
    static constexpr const char* mainStartClip = "trap/start";
    static constexpr const char* UINormalClickClip = "ui/click";
    static constexpr const char* dieDound = "trap/die";
    static constexpr const char* walkSound = "trap/walk";
    static constexpr const char* jumpSound = "trap/jump";
    static constexpr float maxBgMusicVolume = 0.8f;  // the tunes then sound as loud as the other games'
    static inline engine::Ref<SoundManager> _instance;

    engine::Ref<engine::AudioSource> mainMusicSource;
    engine::Ref<engine::AudioSource> UIClickSource;
    engine::Ref<engine::AudioSource> playerAudioSource;
    engine::Ref<engine::AudioSource> playerWalkAudioSource;

    static bool IsOn(const char* key) { return engine::Prefs::GetString(key) == "Yes"; }

    void PlayStartUIClickClip() { PlayEffect(mainStartClip); }
    void PlayNormalUIClickClip() { PlayEffect(UINormalClickClip); }
    /// Over whatever else is sounding.
    void PlayEffect(const std::string& clip);
    void PlayCharacterActionClip(const std::string& clip);
    void PlayCharacterWalkClip();
    void StopCharacterWalkClip() { playerWalkAudioSource->SetVolume(0); }
    /// The tune of the world that is played.
    void StartPlayingMainMusic();
    void StopPlayingMainMusic() { mainMusicSource->Stop(); }

private:
    void OnCreate() override { _instance = this; }
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace trap
