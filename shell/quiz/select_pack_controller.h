// The screen that shows both packs, and starts the quiz in one of them.
#pragma once

#include "shell/common.h"

namespace shell {

class SelectPackController : public Component {
public:
    Ref<Text> normalStatusText;
    Ref<Text> userStatusText;

    void OnNormalPackClick();
    void OnUserPackClick();
    void OnBackClick();

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace shell
