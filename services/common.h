// What every file of the services starts from.
#pragma once

#include "engine/engine.h"

namespace services {

using namespace engine;

}  // namespace services
