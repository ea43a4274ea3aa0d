// What every file of the tile game starts from.
#pragma once

#include "services/common.h"

namespace tiles {

using namespace services;

}  // namespace tiles
