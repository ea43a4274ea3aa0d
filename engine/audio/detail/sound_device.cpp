#include "engine/audio/detail/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <dlfcn.h>

#include <array>
#include <cstdlib>

#include "engine/core/time.h"

namespace engine {
namespace {

constexpr int silentSamplesPerFrame = 150;  // near the lowest rate that OpenAL takes
// We use no effects; each send that a voice had would cost memory for every one of OpenAL's voices.
constexpr ALCint cardAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_MAX_AUXILIARY_SENDS, 0, 0};
constexpr ALCint silentAttributes[] = {ALC_FREQUENCY,
                                       silentSamplesPerFrame* Time::framesPerSecond,  //
                                       ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_MONO_SOFT,  //
                                       ALC_FORMAT_TYPE_SOFT,
                                       ALC_FLOAT_SOFT,
                                       ALC_MAX_AUXILIARY_SENDS,
                                       0,
                                       0};

void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// Keeps ALSA, which OpenAL may load, from listing on standard error each card that it fails to find.
void HushAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    const auto setHandler =
        reinterpret_cast<int (*)(decltype(&DropAlsaError))>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(DropAlsaError);
}

/// OpenAL reads its options from the environment when it is first used. The user's own settings stand.
void SetOption(const char* name, const char* value) {
    setenv(name, value, /*overwrite=*/0);
}

}  // namespace

std::future<std::unique_ptr<SoundDevice>> SoundDevice::OpenCard() {
    SetOption("ALSOFT_LOGLEVEL", "0");
    return std::async(std::launch::async, [] {
        HushAlsa();
        return std::make_unique<SoundDevice>(true);
    });
}

std::unique_ptr<SoundDevice> SoundDevice::OpenSilent() {
    SetOption("ALSOFT_DRIVERS", "null");  // or it would call on the desktop's sound servers all the same
    return std::make_unique<SoundDevice>(false);
}

SoundDevice::SoundDevice(bool wantsCard) {
    if (wantsCard && Adopt(alcOpenDevice(nullptr), cardAttributes)) return;
    silent_ = Adopt(alcLoopbackOpenDeviceSOFT(nullptr), silentAttributes);
}

SoundDevice::~SoundDevice() {
    if (!device_) return;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

bool SoundDevice::Adopt(ALCdevice* device, const ALCint* attributes) {
    if (!device) return false;
    context_ = alcCreateContext(device, attributes);
    if (!context_) {
        alcCloseDevice(device);
        return false;
    }
    device_ = device;
    alcMakeContextCurrent(context_);
    return true;
}

void SoundDevice::Advance() {
    std::array<float, silentSamplesPerFrame> unheard;
    if (silent_) alcRenderSamplesSOFT(device_, unheard.data(), silentSamplesPerFrame);
}

}  // namespace engine
