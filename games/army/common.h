// What every file of the army game starts from.
#pragma once

#include "services/common.h"

namespace army {

using namespace services;

}  // namespace army
