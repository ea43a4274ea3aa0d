// Bakes a family of sound effects from their recipes: a heading line each, then an indented line for each layer.
#include <algorithm>

#include "tools/bake/bakers.h"
#include "tools/bake/music.h"

namespace bake {
namespace {

constexpr double effectLevel = -15;           // dB RMS
constexpr double effectWindowSeconds = 0.15;  // about the time over which the ear sums loudness
constexpr double layerPeak = -6;              // dB; leaves sox's filters room to ring
constexpr double maxSeconds = 30;

struct Recipe {
    Line heading;
    std::vector<Line> layers;
};

std::vector<Recipe> ReadRecipes(const Path& source) {
    std::vector<Recipe> recipes;
    for (const Line& line : ReadLines(source)) {
        if (!line.indented) {
            recipes.push_back({line, {}});
        } else if (recipes.empty()) {
            throw LineError(line.number, "a layer needs an effect's name above it");
        } else {
            recipes.back().layers.push_back(line);
        }
    }
    return recipes;
}

std::string TakeWord(Words& words) {
    if (words.empty()) Fail("the line ends too soon");
    const std::string word = words.front();
    words.erase(words.begin());
    return word;
}

/// Takes the first word if it is that one.
bool Take(Words& words, std::string_view word) {
    if (words.empty() || words.front() != word) return false;
    TakeWord(words);
    return true;
}

/// Takes a leading `NAME NUMBER`; 0 if there is none.
double TakeOption(Words& words, std::string_view name) {
    return Take(words, name) ? ParseNumber(TakeWord(words)) : 0;
}

/// `SECONDS SOX-ARGUMENTS...`
Audio Synth(Words words) {
    const double seconds = words.empty() ? 0 : ParseNumber(words[0]);
    if (seconds <= 0 || seconds > maxSeconds) Fail("synth takes a length first, of up to {} s", maxSeconds);
    // sox garbles a falling "/" sweep of any wave but a sine. Its "-" sweep follows the same curve, cycle by cycle.
    for (size_t i = 1; i < words.size(); ++i) {
        if (words[i - 1] != "sine") std::ranges::replace(words[i], '/', '-');
    }
    words.insert(words.begin(), "synth");
    return Audio::Synthesize(words);
}

/// `INSTRUMENT BPM ABC... [then SOX-EFFECTS...]`
Audio Notes(Words words) {
    const std::string instrument = TakeWord(words);
    const int beatsPerMinute = int(ParseNumber(TakeWord(words)));
    std::string notes;
    while (!words.empty() && !Take(words, "then")) notes += TakeWord(words) + " ";

    Audio audio = PlayPhrase(instrument, beatsPerMinute, notes);
    audio.SetPeak(layerPeak);
    return audio.Process(words);
}

/// `[at SECONDS] [gain DB] synth ...` or `... notes ...`
void MixLayer(Audio& mix, Words words, bool loop) {
    const double start = TakeOption(words, "at");
    if (start < 0 || start > maxSeconds) Fail("a layer starts between 0 and {} s", maxSeconds);
    const double gain = TakeOption(words, "gain");
    const std::string kind = TakeWord(words);
    if (kind != "synth" && kind != "notes") Fail("expected 'synth' or 'notes', not '{}'", kind);

    Audio layer = kind == "synth" ? Synth(words) : Notes(words);
    if (!loop) layer.TrimEnds();
    layer.SetPeak(layerPeak + gain);
    mix.Mix(layer, start);
}

/// The heading is `NAME [loop] [gain DB]`.
Path BakeEffect(const Recipe& recipe, const Path& folder) {
    Words heading = recipe.heading.words;
    const std::string name = TakeWord(heading);
    CheckName(name);
    const bool loop = Take(heading, "loop");
    const double gain = TakeOption(heading, "gain");
    if (!heading.empty()) Fail("expected 'NAME [loop] [gain DB]', not '{}'", heading[0]);

    Audio mix(1);
    for (const Line& layer : recipe.layers) AtLine(layer.number, [&] { MixLayer(mix, layer.words, loop); });
    if (loop) mix.CrossfadeEnds();
    mix.SetLoudness(effectLevel + gain, effectWindowSeconds);
    const Path file = folder / (name + ".ogg");
    mix.SaveOgg(file);
    return file;
}

}  // namespace

Paths BakeEffects(const Path& source, const Path& stem) {
    Paths files;
    for (const Recipe& recipe : ReadRecipes(source)) {
        AtLine(recipe.heading.number, [&] {
            const Path file = BakeEffect(recipe, stem);
            if (std::ranges::count(files, file) > 0) Fail("'{}' is defined twice", recipe.heading.words[0]);
            files.push_back(file);
        });
    }
    return files;
}

}  // namespace bake
