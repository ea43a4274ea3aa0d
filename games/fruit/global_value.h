// The two sound switches, which are not stored, and the playing of sounds behind them.
#pragma once

#include "games/fruit/common.h"

namespace fruit {

struct GlobalValue {
    bool isMusic = true;
    bool isSound = true;
};

inline GlobalValue& Switches() {
    return RunState<GlobalValue>();
}

inline void PlayIfSoundOn(const std::string& sound) {
    if (Switches().isSound) PlaySound(sound);
}

/// Plays the object's audio source, if it has one.
inline void PlayOwnSound(const Object& object) {
    const Ref<AudioSource> source = object.Get<AudioSource>();
    if (source && Switches().isSound) source->Play();
}

inline void PlayOwnSoundIfIdle(const Object& object) {
    if (!object.Get<AudioSource>()->IsPlaying()) PlayOwnSound(object);
}

}  // namespace fruit
