// What every file of the shell starts from.
#pragma once

#include "services/common.h"

namespace shell {

using namespace services;

}  // namespace shell
