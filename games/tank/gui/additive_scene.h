// Adds other scenes to its own when that starts.
#pragma once

#include "games/tank/common.h"

namespace tank {

class AdditiveScene : public Component {
public:
    std::vector<std::string> SceneName{"GameGUI"};
    Event<> BeforeLoad;
    Event<> AfterLoad;

private:
    void OnStart() override { Start(AddScenes()); }

    Sequence AddScenes() {
        BeforeLoad.Raise();
        for (const std::string& name : SceneName) {
            Scenes::LoadAdded(name);
            co_await NextFrame();
        }
        AfterLoad.Raise();
    }
};

}  // namespace tank
