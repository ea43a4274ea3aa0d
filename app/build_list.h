// Every scene of the app, by build index.
#pragma once

#include <vector>

#include "engine/core/scenes.h"

namespace app {

std::vector<engine::Scene> BuildList();

}  // namespace app
