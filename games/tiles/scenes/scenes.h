// The tile game's scene.
#pragma once

#include "engine/core/object.h"

namespace tiles {

void BuildGameScene(engine::Object& scene);

}  // namespace tiles
