// The army game's scene.
#pragma once

#include "engine/core/object.h"

namespace army {

void BuildHeroScene(engine::Object& scene);

}  // namespace army
