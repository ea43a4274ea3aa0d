/*
 * Applies the two saved switches to the audio sources every frame, so a change in the settings is
 * heard at once. The walking sound loops from the start and is made audible or silent by its
 * volume alone, which the character raises and a pause or a stopped game lowers.
 */
#include "games/trap/sound_manager.h"

#include "engine/core/time.h"
#include "games/trap/level_sets.h"
#include "games/trap/screens/ui_manager.h"
#include "games/trap/trap_game_manager.h"

namespace trap {

using engine::Time;

void SoundManager::OnStart() {
    playerWalkAudioSource->loop = mainMusicSource->loop = true;
    // Silenced before it starts, or the loop would be heard before anyone walks.
    StopCharacterWalkClip();
    playerWalkAudioSource->Play(walkSound);
}

void SoundManager::OnFrame() {
    const bool music = IsOn(musicKey);
    const bool sound = IsOn(soundKey);
    mainMusicSource->SetVolume(music ? maxBgMusicVolume : 0);
    playerAudioSource->SetVolume(sound ? 1 : 0);
    UIClickSource->SetVolume(sound ? 1 : 0);

    const SettingsScreen& settings = UIManager::_instance->settingsScreen;
    settings.musicOffGameobject->SetActive(!music);
    settings.soundOffGameobject->SetActive(!sound);
    if (Time::Scale() == 0 || !TrapGameManager::instance->gameRunning) StopCharacterWalkClip();
}

void SoundManager::PlayEffect(const std::string& clip) {
    if (IsOn(soundKey)) UIClickSource->PlayOneShot(clip);
}

void SoundManager::PlayCharacterActionClip(const std::string& clip) {
    if (IsOn(soundKey)) playerAudioSource->Play(clip);
}

void SoundManager::PlayCharacterWalkClip() {
    // Without the time check, a call during a pause would sound until the next OnFrame.
    if (IsOn(soundKey) && Time::Scale() > 0) playerWalkAudioSource->SetVolume(1);
}

void SoundManager::StartPlayingMainMusic() {
    const bool isClassic = TrapGameManager::instance->currentWorld == LevelSet::classic;
    if (IsOn(musicKey)) mainMusicSource->Play(isClassic ? "trap/classic" : "trap/new-world");
}

}  // namespace trap
