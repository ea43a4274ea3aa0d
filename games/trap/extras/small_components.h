// Developers' aids and leftovers, none of which has a say in play.
#pragma once

#include "games/trap/common.h"

namespace trap {

/// Fixes the drawing order of its object's graphic.
class RendererSortingLayer : public Component {
public:
    int SortLayer = 0;

private:
    void OnStart() override {
        if (const Ref<Graphic> renderer = object().Get<Graphic>()) renderer->order = SortLayer;
    }
};

/// An older way of switching levels, which counts them from 1.
class TrapLevelManager : public Component {
public:
    static inline Ref<TrapLevelManager> _instance;

    std::vector<Ref<Object>> allLevels;
    int currentLevel = 0;

    void LoadALevel(int levelNo) {
        for (int i = 0; i < std::ssize(allLevels); ++i) allLevels[i]->SetActive(i == levelNo - 1);
        currentLevel = levelNo;
    }

private:
    void OnCreate() override { _instance = this; }
};

/// Writes the smoothed frame time into its object's text.
class FPSDisplay : public Component {
    void OnFrame() override {
        deltaTime += (Time::frame - deltaTime) * 0.1f;
        object().Get<Text>()->text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
    }

    float deltaTime = 0;
};

/// Logs what the pointer does to it.
class TestButton : public Widget {
    void OnCreate() override {
        pressed.Add(*this, [this] { Log("OnPointerDown was called for object {}", object().name); });
        released.Add(*this, [this] { Log("OnPointerUp was called for object {}", object().name); });
    }
    void OnDrag(Vec2) override { Log("Dragging {}", object().name); }
};

/// Freezes play, so that a moment can be looked at.
class testScript : public Component {
public:
    static void Test() { Time::SetScale(0); }
};

// Markers for objects under study. They do nothing.
class DebugPos : public Component {};
class testcollission : public Component {};

}  // namespace trap
