// The two sound switches, which are not stored, and the playing of sounds behind them.
#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/run_state.h"

namespace fruit {

struct GlobalValue {
    bool isMusic = true;
    bool isSound = true;
};

inline GlobalValue& Switches() {
    return engine::RunState<GlobalValue>();
}

inline void PlayIfSoundOn(const std::string& sound) {
    if (Switches().isSound) engine::PlaySound(sound);
}

/// Plays the object's audio source, if it has one.
inline void PlayOwnSound(const engine::Object& object) {
    const engine::Ref<engine::AudioSource> source = object.Get<engine::AudioSource>();
    if (source && Switches().isSound) source->Play();
}

inline void PlayOwnSoundIfIdle(const engine::Object& object) {
    if (!object.Get<engine::AudioSource>()->IsPlaying()) PlayOwnSound(object);
}

}  // namespace fruit
