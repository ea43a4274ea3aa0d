// A sound file, and one playing of it through OpenAL. Private to audio/.
#pragma once

#include <AL/al.h>

#include <array>
#include <memory>
#include <string>

struct stb_vorbis;

namespace engine {

/// Reads an Ogg Vorbis file piece by piece. The bytes must outlive it.
class Decoder {
public:
    explicit Decoder(const std::string& bytes);

    /// In samples per channel; 0 if the bytes are not a mono or stereo sound.
    int length() const { return length_; }
    /// Puts up to `count` further samples per channel into the buffer. False if none are left.
    bool Fill(ALuint buffer, int count, bool loop);

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> vorbis_;
    int length_ = 0;
};

class Sound {
public:
    /// Nothing if the file is missing or damaged.
    static std::unique_ptr<Sound> Load(const std::string& name);
    ~Sound();

    /// A long sound is decoded as it plays; a short one whole, and once.
    bool streamed() const;
    const std::string& bytes() const { return bytes_; }
    ALuint Whole();

private:
    std::string bytes_;
    int length_ = 0;
    ALuint whole_ = 0;
};

class Playback {
public:
    struct Controls {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool paused = false;
    };

    explicit Playback(Sound& sound);
    ~Playback();
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;

    /// Starts the sound or keeps it going. Call it every frame.
    void Drive(const Controls& controls);
    bool Finished() const;

private:
    static constexpr int chunkLength = 2048;  // samples per channel
    static constexpr int chunkCount = 12;     // over half a second in all, to ride out a slow frame

    void Refill(bool loop);
    ALint Read(ALenum property) const;

    ALuint source_ = 0;
    std::unique_ptr<Decoder> stream_;
    std::array<ALuint, chunkCount> chunks_{};  // queued round and round
    int nextChunk_ = 0;
    bool streamGoesOn_ = false;
};

}  // namespace engine
