// Sound in memory.
#include "tools/bake/audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tools/bake/process.h"

namespace bake {
namespace {

// A peak of -2 dB is an amplitude of about 0.79; SetLoudness lets no sample pass it.
constexpr double ceiling = -2;   // dB; leaves room for the encoder's overshoot
constexpr double silence = -46;  // dB below the peak
constexpr double fadeInSeconds = 0.001, fadeOutSeconds = 0.012, crossfadeSeconds = 0.05;
constexpr const char* oggQuality = "4";

// Amplitudes go by 20 dB to a factor of ten: 0 dB gives 1, -20 dB gives 0.1 and -46 dB about
// 0.005.
double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

Words operator+(Words words, const Words& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

/// -R makes noise and Ogg stream numbers the same in every run.
const Words sox{"sox", "-R", "-V1"};

/// How sox is told of a file of raw samples.
Words Raw(const std::string& file, int channels) {
    return {"-t", "f32", "-r", std::to_string(sampleRate), "-c", std::to_string(channels), file};
}

}  // namespace

Audio Audio::Load(const Path& file, int channels) {
    const std::string bytes = ReadFile(file);
    Audio audio(channels);
    // Dividing rounds down, so stray bytes after the last whole float are dropped.
    audio.samples_.resize(bytes.size() / sizeof(float));
    std::memcpy(audio.samples_.data(), bytes.data(), audio.samples_.size() * sizeof(float));
    return audio;
}

Audio Audio::Synthesize(const Words& chain) {
    const Scratch scratch;
    // With -n there is no input file to take a rate or a channel count from, so both are given in
    // front of it.
    Run(sox + Words{"-r", std::to_string(sampleRate), "-c", "1", "-n"} + Raw(scratch.File("out"), 1) + chain);
    return Load(scratch.File("out"), 1);
}

Audio Audio::Process(const Words& chain) const {
    const Scratch scratch;
    Sox(Raw(scratch.File("out"), 1) + chain);
    return Load(scratch.File("out"), 1);
}

void Audio::Mix(const Audio& other, double startSeconds) {
    const size_t start = SamplesIn(startSeconds);
    // The sound grows to hold the later of the two ends and never shrinks. Mixing 1000 samples in
    // at 0.5 s of mono needs 22050 + 1000. Samples are added index by index, so both sounds must
    // have the same channel count.
    samples_.resize(std::max(samples_.size(), start + other.samples_.size()));
    for (size_t i = 0; i < other.samples_.size(); ++i) samples_[start + i] += other.samples_[i];
}

void Audio::TrimEnds() {
    // Peak fails on silence, so some sample is at least this loud and the loop below stops before
    // the vector is empty. It may stop inside a frame, which the zeros then fill up.
    const double audible = Peak() * Amplitude(silence);
    while (std::abs(samples_.back()) < audible) samples_.pop_back();
    while (samples_.size() % channels_ != 0) samples_.push_back(0);

    const size_t size = samples_.size();
    const size_t fadeIn = std::min(SamplesIn(fadeInSeconds), size);
    const size_t fadeOut = std::min(SamplesIn(fadeOutSeconds), size / 2);
    for (size_t i = 0; i < fadeIn; ++i) samples_[i] *= float(i) / fadeIn;
    for (size_t i = 0; i < fadeOut; ++i) samples_[size - 1 - i] *= float(i) / fadeOut;
}

void Audio::FoldTail(double seconds) {
    const size_t length = SamplesIn(seconds);
    if (length == 0) Fail("the loop has no length");
    // The length is a whole number of frames, so the remainder keeps each sample in its own
    // channel. A tail longer than the loop wraps round more than once.
    for (size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
    samples_.resize(length);
}

void Audio::CrossfadeEnds() {
    const size_t overlap = SamplesIn(crossfadeSeconds);
    if (samples_.size() < 2 * overlap) Fail("a loop must last {} s or more", 2 * crossfadeSeconds);
    const size_t length = samples_.size() - overlap;
    // The first sample becomes the one that followed the new last sample, so the jump back to the
    // start is seamless. By the end of the overlap the original start has taken over.
    for (size_t i = 0; i < overlap; ++i) samples_[i] = std::lerp(samples_[length + i], samples_[i], float(i) / overlap);
    samples_.resize(length);
}

void Audio::SetPeak(double level) {
    Amplify(Amplitude(level) / Peak());
}

void Audio::SetLoudness(double level, double windowSeconds) {
    const double limit = Amplitude(ceiling) / Peak();
    const size_t window = std::min(SamplesIn(windowSeconds), samples_.size());
    double energy = 0, loudest = 0;
    for (size_t i = 0; i < samples_.size(); ++i) {
        energy += samples_[i] * samples_[i];
        // Energy covers the last `window` samples only: each step adds one square and drops the
        // one that fell out. Dividing the largest sum by the window gives the mean square.
        if (i >= window) energy -= samples_[i - window] * samples_[i - window];
        loudest = std::max(loudest, energy);
    }
    Amplify(std::min(limit, Amplitude(level) / std::sqrt(loudest / window)));
}

void Audio::SaveOgg(const Path& file) const {
    std::filesystem::create_directories(file.parent_path());
    Sox({"-C", oggQuality, file});
}

size_t Audio::SamplesIn(double seconds) const {
    // Rounding comes before the channels, so the count is always whole frames: 0.012 s is 529
    // frames, or 1058 stereo samples.
    return size_t(std::lround(seconds * sampleRate)) * channels_;
}

float Audio::Peak() const {
    constexpr float faintest = 1e-5f;  // fluidsynth's silence is not quite zero
    float peak = 0;
    for (float sample : samples_) peak = std::max(peak, std::abs(sample));
    // Callers divide by the peak, so near silence has to end here.
    if (peak < faintest) Fail("it makes no sound");
    return peak;
}

void Audio::Amplify(double factor) {
    for (float& sample : samples_) sample *= float(factor);
}

void Audio::Sox(const Words& output) const {
    const Scratch scratch;
    WriteFile(scratch.File("in"), {reinterpret_cast<const char*>(samples_.data()), samples_.size() * sizeof(float)});
    Run(sox + Raw(scratch.File("in"), channels_) + output);
}

}  // namespace bake
