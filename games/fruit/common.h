// What every file of the fruit game starts from.
#pragma once

#include "engine/physics/flight.h"
#include "engine/render/trail.h"
#include "services/common.h"

namespace fruit {

using namespace services;

}  // namespace fruit
