// Sound in memory: mixing, looping, evening out loudness, and the way to and from sox.
#pragma once

#include "tools/bake/source.h"

namespace bake {

constexpr int sampleRate = 44100;

class Audio {
public:
    explicit Audio(int channels) : channels_(channels) {}
    /// Reads raw 32-bit floats.
    static Audio Load(const Path& file, int channels);
    /// Mono sound from a chain of sox effects that starts with `synth`.
    static Audio Synthesize(const Words& chain);

    /// This sound in mono, through a chain of sox effects.
    Audio Process(const Words& chain) const;
    void Mix(const Audio& other, double startSeconds);

    /// Cuts off the silent tail and fades both ends, so that neither clicks.
    void TrimEnds();
    /// Cuts it to that length, and lets what rang on beyond sound over the start.
    void FoldTail(double seconds);
    /// Makes a steady sound loop, by fading its end into its start.
    void CrossfadeEnds();

    /// Levels are in dB from full scale.
    void SetPeak(double level);
    /// Gives its loudest stretch of that length this RMS level, or the nearest that does not clip.
    void SetLoudness(double level, double windowSeconds);

    void SaveOgg(const Path& file) const;

private:
    size_t SamplesIn(double seconds) const;
    float Peak() const;
    void Amplify(double factor);
    void Sox(const Words& output) const;

    int channels_;
    std::vector<float> samples_;  // channels interleaved
};

}  // namespace bake
