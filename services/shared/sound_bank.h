// Numbered effects and tunes behind two switches. The quiz's and the games' sound players build on it.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace services {

class SoundBank : public engine::Component {
public:
    static constexpr int MAXFXLOOP = 3;  // voices of each many-voice effect

    // The sounds' names, by number.
    std::vector<std::string> SoundFXSingle;  // effects with one voice
    std::vector<std::string> SoundFXMulty;   // effects that may sound over themselves
    std::vector<std::string> SoundBG;        // tunes, which loop

    // A switch only keeps the next sounds from starting.
    bool SoundSfx = true;
    bool SoundMusic = true;

    /// Unless that effect is playing already.
    void PlaySoundFX(int index);
    /// On the first of its voices that is idle, if one is.
    void PlaySoundFXLoop(int index);
    /// In place of any other tune. If it is playing already, it goes on.
    void PlaySoundBG(int index);

    void SoundSFXALLStop();
    void SoundBGALLStop();
    void SoundBGStop(int index) { SourceBG.at(index)->Stop(); }

protected:
    void OnCreate() override;

private:
    using Sources = std::vector<engine::Ref<engine::AudioSource>>;

    Sources SourceSFX;
    Sources SourceFXLoop;
    Sources SourceBG;
};

}  // namespace services
