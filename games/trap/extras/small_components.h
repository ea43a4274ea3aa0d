// Developers' aids and leftovers, none of which has a say in play.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/time.h"
#include "engine/render/text.h"
#include "engine/render/visual.h"
#include "engine/ui/widget.h"

namespace trap {

/// Fixes the drawing order of its object's graphic.
class RendererSortingLayer : public engine::Component {
public:
    int SortLayer = 0;

private:
    void OnStart() override {
        if (const engine::Ref<engine::Graphic> renderer = object().Get<engine::Graphic>()) renderer->order = SortLayer;
    }
};

/// An older way of switching levels, which counts them from 1.
class TrapLevelManager : public engine::Component {
public:
    static inline engine::Ref<TrapLevelManager> _instance;

    std::vector<engine::Ref<engine::Object>> allLevels;
    int currentLevel = 0;

    void LoadALevel(int levelNo) {
        for (int i = 0; i < std::ssize(allLevels); ++i) allLevels[i]->SetActive(i == levelNo - 1);
        currentLevel = levelNo;
    }

private:
    void OnCreate() override { _instance = this; }
};

/// Writes the smoothed frame time into its object's text.
class FPSDisplay : public engine::Component {
    void OnFrame() override {
        deltaTime += (engine::Time::frame - deltaTime) * 0.1f;
        object().Get<engine::Text>()->text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
    }

    float deltaTime = 0;
};

/// Logs what the pointer does to it.
class TestButton : public engine::Widget {
    void OnCreate() override {
        pressed.Add(*this, [this] { engine::Log("OnPointerDown was called for object {}", object().name); });
        released.Add(*this, [this] { engine::Log("OnPointerUp was called for object {}", object().name); });
    }
    void OnDrag(engine::Vec2) override { engine::Log("Dragging {}", object().name); }
};

/// Freezes play, so that a moment can be looked at.
class testScript : public engine::Component {
public:
    static void Test() { engine::Time::SetScale(0); }
};

// Markers for objects under study. They do nothing.
class DebugPos : public engine::Component {};
class testcollission : public engine::Component {};

}  // namespace trap
