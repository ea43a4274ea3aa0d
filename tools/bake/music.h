// Plays ABC notation on the General MIDI sound font.
#pragma once

#include "tools/bake/audio.h"

namespace bake {

/// Plays a phrase in C major whose unit note is a sixteenth, on an instrument given by name. Stereo.
Audio PlayPhrase(const std::string& instrument, int beatsPerMinute, const std::string& notes);

}  // namespace bake
