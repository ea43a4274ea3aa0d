// A panel over a dimmed screen. It pops in whenever its object is activated.
#pragma once

#include "engine/core/object.h"

namespace engine {

class Dialog : public Component {
public:
    Ref<Object> dimmer;
    Ref<Object> panel;  // the contents go here

private:
    void OnEnable() override;
};

}  // namespace engine
