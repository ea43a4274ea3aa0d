// Turns its object clockwise, once every five seconds.
#pragma once

#include "services/common.h"

namespace services {

class RotateAroundForever : public Component {
    void OnStart() override { Spin(object(), -5); }
};

}  // namespace services
