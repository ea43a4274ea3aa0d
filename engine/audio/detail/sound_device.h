// Where the mixed sound goes: the sound card, or a silent stand-in that keeps time with the frames. Private to audio/.
#pragma once

#include <AL/alc.h>

#include <future>
#include <memory>

namespace engine {

/// OpenAL can be called for as long as one exists.
class SoundDevice {
public:
    /// Opens the sound card on another thread, as that may take a while. Gives the stand-in if there is no card.
    static std::future<std::unique_ptr<SoundDevice>> OpenCard();
    static std::unique_ptr<SoundDevice> OpenSilent();

    explicit SoundDevice(bool wantsCard);
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    /// Lets a frame's worth of sound go by. A sound card does that by itself.
    void Advance();

private:
    /// Takes over a device that has just been opened, if it works.
    bool Adopt(ALCdevice* device, const ALCint* attributes);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    bool silent_ = false;
};

}  // namespace engine
