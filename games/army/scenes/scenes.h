// The army game's scene.
#pragma once

#include "games/army/common.h"

namespace army {

void BuildHeroScene(Object& scene);

}  // namespace army
