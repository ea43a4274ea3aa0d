// Plays ABC notation, through abc2midi and fluidsynth, and bakes tunes.
#include "tools/bake/music.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>

#include "tools/bake/bakers.h"
#include "tools/bake/process.h"

namespace bake {
namespace {

constexpr double loopLevel = -24, jingleLevel = -19;  // dB RMS
constexpr double tuneWindowSeconds = 4;
// MusicalSeconds turns ticks into beats with this, so it must match the resolution of the MIDI
// files.
constexpr int ticksPerBeat = 480;  // abc2midi's
// General MIDI keeps this channel for percussion, where each pitch is a different drum.
constexpr int drumChannel = 10;

/// General MIDI's programs, in order: eight to a line.
const Words instruments = SplitWords(R"(
    piano bright-piano electric-grand honky-tonk electric-piano fm-piano harpsichord clavinet
    celesta glockenspiel music-box vibraphone marimba xylophone tubular-bells dulcimer
    organ percussive-organ rock-organ church-organ reed-organ accordion harmonica bandoneon
    nylon-guitar steel-guitar jazz-guitar clean-guitar muted-guitar overdriven-guitar distortion-guitar harmonics
    acoustic-bass finger-bass pick-bass fretless-bass slap-bass slap-bass2 synth-bass synth-bass2
    violin viola cello contrabass tremolo-strings pizzicato harp timpani
    strings slow-strings synth-strings synth-strings2 choir oohs synth-voice orchestra-hit
    trumpet trombone tuba muted-trumpet french-horn brass synth-brass synth-brass2
    soprano-sax alto-sax tenor-sax baritone-sax oboe english-horn bassoon clarinet
    piccolo flute recorder pan-flute bottle shakuhachi whistle ocarina
    square-lead saw-lead calliope chiff charang voice-lead fifths bass-lead
    new-age warm-pad polysynth choir-pad bowed-pad metal-pad halo-pad sweep-pad
    rain soundtrack crystal atmosphere brightness goblins echoes sci-fi
    sitar banjo shamisen koto kalimba bagpipe fiddle shanai
    tinkle-bell agogo steel-drums woodblock taiko melodic-tom synth-drum reverse-cymbal
    fret-noise breath seashore bird telephone helicopter applause gunshot)");

/// abc2midi carries on past a bad note or a bar of the wrong length, so its complaints are read too.
void WriteMidi(const Path& abc, const Path& midi) {
    // The first group is the line, if one is given, and the second the message. "Error in
    // line-char 12-5 : Bad note" yields 12 and "Bad note".
    static const std::regex complaint(R"((?:Error|Warning)(?: in line-char (\d+)-\d+)? : (.*))");
    const std::string printed = Run({"abc2midi", abc, "-o", midi});
    std::smatch match;
    if (!std::regex_search(printed, match, complaint)) return;
    throw LineError(match[1].matched ? std::stoi(match[1]) : 1, match[2]);
}

Audio PlayMidi(const Path& midi) {
    const Scratch scratch;
    // With -F fluidsynth renders to a file instead of a sound device. Raw floats at sampleRate, in
    // stereo, are what Load is told to expect below.
    Run({"fluidsynth", "-niq", "-o", "synth.dynamic-sample-loading=1", "-r", std::to_string(sampleRate), "-T", "raw",
         "-O", "float", "-F", scratch.File("out"), SOUND_FONT, midi});
    return Audio::Load(scratch.File("out"), 2);
}

/// The written length, closing rests included and ringing notes not.
double MusicalSeconds(const Path& midi) {
    // The second group matches only for tempo events, which give microseconds per beat: 500000
    // becomes 0.5 s. End-of-track events add just their tick.
    static const std::regex event(R"(Time=(\d+) +(?:Tempo, [^=]*=(\d+)|Meta event, end of track))");
    const std::string listing = Run({"mftext", midi});
    std::map<int, double> secondsPerBeat;  // by the tick from which it holds
    int end = 0;
    for (std::sregex_iterator it(listing.begin(), listing.end(), event), last; it != last; ++it) {
        const int tick = std::stoi((*it)[1]);
        if ((*it)[2].matched) secondsPerBeat[tick] = std::stod((*it)[2]) / 1e6;
        end = std::max(end, tick);
    }
    // Rounds down to a whole sixteenth note, which is 120 ticks: 3845 becomes 3840.
    end -= end % (ticksPerBeat / 4);  // abc2midi pads each track with a few ticks

    double seconds = 0;
    // Goes from the last tempo back to the first, each one lasting until the start of the one
    // after it. With 0.5 s per beat from tick 0, 0.25 s from 960 and the end at 1920, that is 0.5
    // s + 1 s = 1.5 s. Without any tempo the result is 0, which FoldTail rejects.
    for (auto tempo = secondsPerBeat.rbegin(); tempo != secondsPerBeat.rend(); ++tempo) {
        seconds += tempo->second * (end - tempo->first) / ticksPerBeat;
        end = tempo->first;
    }
    return seconds;
}

// The first of the two directives decides; later ones are not read.
bool IsLoop(const Path& abc) {
    for (const Line& line : ReadLines(abc)) {
        if (line.words[0] == "%%loop") return true;
        if (line.words[0] == "%%jingle") return false;
    }
    Fail("a tune needs a line '%%loop' or '%%jingle'");
}

std::string InstrumentDirective(const std::string& name) {
    if (name == "drums") return fmt::format("%%MIDI channel {}", drumChannel);
    const auto found = std::ranges::find(instruments, name);
    if (found == instruments.end()) Fail("'{}' is none of: drums {}", name, fmt::join(instruments, " "));
    // The position in the list is the program number, counted from 0, so bright-piano is 1.
    // Reordering the names would change what every recipe plays.
    return fmt::format("%%MIDI program {}", found - instruments.begin());
}

}  // namespace

Audio PlayPhrase(const std::string& instrument, int beatsPerMinute, const std::string& notes) {
    const Scratch scratch;
    // One letter is a sixteenth note, and the tempo counts quarter notes. Without a metre a phrase
    // may have any length. Fmt leaves percent signs alone, so both of them reach the file, as an
    // ABC directive needs.
    WriteFile(scratch.File("abc"), fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={}\nK:C\n%%MIDI nobeataccents\n{}\n{}\n",
                                               beatsPerMinute, InstrumentDirective(instrument), notes));
    try {
        WriteMidi(scratch.File("abc"), scratch.File("midi"));
    } catch (const LineError& error) {
        Fail("{}", error.what());  // without its line, which is one of the scratch file's
    }
    return PlayMidi(scratch.File("midi"));
}

Paths BakeTune(const Path& source, const Path& stem) {
    const bool loop = IsLoop(source);
    const Scratch scratch;
    // Kept for the whole function, since a loop's length is read from the same file after it has
    // been played.
    const Path midi = scratch.File("midi");
    WriteMidi(source, midi);

    Audio audio = PlayMidi(midi);
    // Trimming comes before folding, so the fade-out falls on the end of the ringing tail and not
    // on the loop's seam. Closing rests that are trimmed away here come back as zeros when
    // FoldTail sets the written length.
    audio.TrimEnds();
    if (loop) audio.FoldTail(MusicalSeconds(midi));
    // Loudness comes last because folding adds the tail to the start and so changes the level.
    audio.SetLoudness(loop ? loopLevel : jingleLevel, tuneWindowSeconds);
    // The extension is appended rather than replaced, so a stem with a dot keeps it: a.b becomes
    // a.b.ogg.
    const Path file = stem.string() + ".ogg";
    audio.SaveOgg(file);
    return {file};
}

}  // namespace bake
