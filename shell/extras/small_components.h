// The shell's smallest components.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/ui/picking.h"

namespace shell {

/// Leaves the logo scene after a while.
class SceneLogo : public engine::Component {
public:
    float MaxTime = 3;  // seconds

private:
    void OnFrame() override {
        _time += engine::Time::Delta();
        if (_time < MaxTime) return;
        _time = 0;
        engine::Scenes::Load("LoadScene");
    }

    float _time = 0;
};

/// Counts the touches on the maker's logo.
class CheatBackScreen : public engine::Component {
public:
    int _count = 0;

private:
    void OnFrame() override {
        const engine::Ref<engine::Object> selected =
            engine::Input::Released() ? engine::ObjectAt(engine::Input::Pointer()) : nullptr;
        if (selected && selected->name == "LogoBramweldon") ++_count;
    }
};

/// Keeps its object through scene loads.
class DONTDESTROY : public engine::Component {
    void OnCreate() override { object().Persist(); }
};

/// Marks a scene in which the back key does nothing: it never quits the app.
class QuitOnEscapeOrBack : public engine::Component {};

}  // namespace shell
