// Turns its object clockwise, once every five seconds.
#pragma once

#include "engine/animation/motions.h"
#include "engine/core/component.h"

namespace services {

class RotateAroundForever : public engine::Component {
    void OnStart() override { engine::Spin(object(), -5); }
};

}  // namespace services
