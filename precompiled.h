// What every layer and the tests precompile: standard and third-party headers only, which no edit of the project's
// own headers brings to be rebuilt.
#pragma once

#include <fmt/core.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>
