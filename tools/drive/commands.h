// The commands of `drive`.
#pragma once

#include <string>
#include <string_view>

#include "tools/harness/harness.h"

namespace drive {

/// Carries out one line, and gives the one line of JSON that answers it.
std::string Answer(harness::Harness& harness, std::string_view line);

}  // namespace drive
