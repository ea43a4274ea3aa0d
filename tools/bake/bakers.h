// One function for each kind of source. Each takes the source and the path of its result without an extension,
// and returns the files that it wrote.
#pragma once

#include "tools/bake/source.h"

namespace bake {

Paths BakeSvgSheet(const Path& source, const Path& stem);
Paths BakeEmojiSheet(const Path& source, const Path& stem);
Paths BakePicture(const Path& source, const Path& stem);
Paths BakeTune(const Path& source, const Path& stem);
Paths BakeEffects(const Path& source, const Path& stem);
/// Its results lie beside `stem`, under names of their own.
Paths BakeStages(const Path& source, const Path& stem);

}  // namespace bake
