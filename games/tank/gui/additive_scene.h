// Adds other scenes to its own when that starts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/scenes.h"
#include "engine/core/sequence.h"

namespace tank {

class AdditiveScene : public engine::Component {
public:
    std::vector<std::string> SceneName{"GameGUI"};
    engine::Event<> BeforeLoad;
    engine::Event<> AfterLoad;

private:
    void OnStart() override { Start(AddScenes()); }

    // With the default single name, BeforeLoad and the load come before the wait and AfterLoad a
    // frame later. The wait follows the last name too; an empty list raises both events with no
    // frame between.
    engine::Sequence AddScenes() {
        BeforeLoad.Raise();
        for (const std::string& name : SceneName) {
            engine::Scenes::LoadAdded(name);
            co_await engine::NextFrame();
        }
        AfterLoad.Raise();
    }
};

}  // namespace tank
