// The shell's smallest components.
#pragma once

#include "shell/common.h"

namespace shell {

/// Leaves the logo scene after a while.
class SceneLogo : public Component {
public:
    float MaxTime = 3;  // seconds

private:
    void OnFrame() override {
        _time += Time::Delta();
        if (_time < MaxTime) return;
        _time = 0;
        Scenes::Load("LoadScene");
    }

    float _time = 0;
};

/// Counts the touches on the maker's logo.
class CheatBackScreen : public Component {
public:
    int _count = 0;

private:
    void OnFrame() override {
        const Ref<Object> selected = Input::Released() ? ObjectAt(Input::Pointer()) : nullptr;
        if (selected && selected->name == "LogoBramweldon") ++_count;
    }
};

/// Keeps its object through scene loads.
class DONTDESTROY : public Component {
    void OnCreate() override { object().Persist(); }
};

/// Marks a scene in which the back key does nothing: it never quits the app.
class QuitOnEscapeOrBack : public Component {};

}  // namespace shell
