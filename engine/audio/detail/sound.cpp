/*
 * Decodes Ogg Vorbis held in memory and plays it through OpenAL sources. A Sound keeps the
 * compressed bytes; a Playback either attaches the sound's one shared buffer or, for a long sound,
 * runs its own Decoder over those bytes and queues chunks in a ring. A Sound must therefore
 * outlive its Playbacks. Drive has to come often enough that the queue does not run dry, and
 * Finished is asked after it.
 */
#include "engine/audio/detail/sound.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <vector>

#include "engine/core/files.h"

namespace engine {

Decoder::Decoder(const std::string& bytes)
    : vorbis_(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<int>(bytes.size()), nullptr, nullptr),
              stb_vorbis_close) {
    // Leaves the length at 0, which is how Sound::Load learns that the bytes cannot be used.
    if (!vorbis_ || stb_vorbis_get_info(vorbis_.get()).channels > 2) return;
    length_ = static_cast<int>(stb_vorbis_stream_length_in_samples(vorbis_.get()));
}

bool Decoder::Fill(ALuint buffer, int count, bool loop) {
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis_.get());
    // `count` is per channel: 2048 samples of stereo need 4096 shorts, or 8192 bytes in the
    // buffer.
    std::vector<short> samples(count * info.channels);
    const auto decode = [&] {
        return stb_vorbis_get_samples_short_interleaved(vorbis_.get(), info.channels, samples.data(),
                                                        count * info.channels);
    };
    int decoded = decode();
    // The end shows only as a decode of nothing, so the last chunk before a loop may be short and
    // the next call starts over.
    if (decoded == 0 && loop && stb_vorbis_seek_start(vorbis_.get())) decoded = decode();
    if (decoded == 0) return false;

    alBufferData(buffer, info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(decoded * info.channels * sizeof(short)), static_cast<ALsizei>(info.sample_rate));
    return true;
}

std::unique_ptr<Sound> Sound::Load(const std::string& name) {
    auto sound = std::make_unique<Sound>();
    sound->bytes_ = ReadFile(AssetPath("sounds") / (name + ".ogg")).value_or("");
    sound->length_ = Decoder(sound->bytes_).length();
    return sound->length_ > 0 ? std::move(sound) : nullptr;
}

Sound::~Sound() {
    if (whole_) alDeleteBuffers(1, &whole_);
}

bool Sound::streamed() const {
    constexpr int longestWhole = 1 << 16;  // a second and a half
    return length_ > longestWhole;
}

ALuint Sound::Whole() {
    if (!whole_) {
        alGenBuffers(1, &whole_);
        // A decoder of its own, dropped at once: the samples stay in the buffer, which later
        // playbacks share.
        Decoder(bytes_).Fill(whole_, length_, false);
    }
    return whole_;
}

Playback::Playback(Sound& sound) {
    alGenSources(1, &source_);
    if (sound.streamed()) {
        stream_ = std::make_unique<Decoder>(sound.bytes());
        alGenBuffers(chunkCount, chunks_.data());
    } else {
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(sound.Whole()));
    }
}

Playback::~Playback() {
    // The source goes first, because OpenAL refuses to delete a buffer that a source still uses.
    alDeleteSources(1, &source_);
    if (stream_) alDeleteBuffers(chunkCount, chunks_.data());
}

void Playback::Drive(const Controls& controls) {
    alSourcef(source_, AL_GAIN, controls.volume);
    alSourcef(source_, AL_PITCH, controls.pitch);
    // Read before the refill: a stream that runs dry after it must not be started again on chunks already heard.
    const ALint state = Read(AL_SOURCE_STATE);
    if (stream_) {
        Refill(controls.loop);
    } else {
        alSourcei(source_, AL_LOOPING, controls.loop);
    }

    // A source that is new or paused gets started. A stopped one is at its end if it was whole,
    // but a stopped stream may just have run dry, so it is started again on the refilled queue.
    if (controls.paused) {
        alSourcePause(source_);
    } else if (state != AL_PLAYING && (stream_ || state != AL_STOPPED)) {
        alSourcePlay(source_);
    }
}

bool Playback::Finished() const {
    // A stream that ran dry is stopped too, but has more to come. For a whole sound the flag stays
    // false.
    return !streamGoesOn_ && Read(AL_SOURCE_STATE) == AL_STOPPED;
}

void Playback::Refill(bool loop) {
    std::array<ALuint, chunkCount> heard;
    // Chunks come off in the order they were queued, so `nextChunk_` is always a free one and the
    // names returned are not needed.
    alSourceUnqueueBuffers(source_, Read(AL_BUFFERS_PROCESSED), heard.data());
    for (int queued = Read(AL_BUFFERS_QUEUED); queued < chunkCount; ++queued) {
        streamGoesOn_ = stream_->Fill(chunks_[nextChunk_], chunkLength, loop);
        if (!streamGoesOn_) return;
        alSourceQueueBuffers(source_, 1, &chunks_[nextChunk_]);
        nextChunk_ = (nextChunk_ + 1) % chunkCount;
    }
}

ALint Playback::Read(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

}  // namespace engine
