// The screen that shows both packs, and starts the quiz in one of them.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/text.h"

namespace shell {

class SelectPackController : public engine::Component {
public:
    engine::Ref<engine::Text> normalStatusText;
    engine::Ref<engine::Text> userStatusText;

    void OnNormalPackClick();
    void OnUserPackClick();
    void OnBackClick();

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace shell
