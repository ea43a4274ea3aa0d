// The whole engine and the services' names at once, for a game whose files do not yet include what they use. The
// services' own files never include it.
#pragma once

#include "engine/engine.h"

namespace services {

using namespace engine;

}  // namespace services
