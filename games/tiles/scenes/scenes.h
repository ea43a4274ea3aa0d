// The tile game's scene.
#pragma once

#include "games/tiles/common.h"

namespace tiles {

void BuildGameScene(Object& scene);

}  // namespace tiles
