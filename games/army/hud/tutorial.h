// The first play's walk through the HUD and the upgrade panel. Until it is over, only the control it points at reacts.
#pragma once

#include <map>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/visual.h"
#include "services/messages/floating_text.h"

namespace army {

class Tutorial : public engine::Component {
public:
    /// What the player is to do next.
    enum Step {
        startLevel,
        buyWorker,
        pickUnit,
        dropUnit,
        openUpgrades,
        fireTab,
        poisonTab,
        windTab,
        iceTab,
        closeUpgrades,
        over = 100,
    };

    /// What is shown while a step is waited for.
    struct Lesson {
        const char* hint;
        services::FloatingText::Colors color;
        float hintHeight;                    // world units above the middle of the screen
        engine::Ref<engine::Object> target;  // of the hand
        engine::Ref<engine::Object> topic;   // what the hint is about, if that is something else
    };

    static inline engine::Ref<Tutorial> instance;

    std::map<Step, Lesson> lessons;
    engine::Ref<engine::Canvas> cover;  // dims all but the target and the topic
    engine::Ref<engine::Object> Tay;    // the hand

    bool IsOver() const { return _stepTuto == over; }
    bool IsAt(Step step) const { return _stepTuto == step; }
    /// Whether the control of that step reacts.
    bool Allows(Step step) const { return IsAt(step) || IsOver(); }
    /// The player has done that. If it was being waited for, the tutorial goes on.
    void Pass(Step step);
    void End();

private:
    void OnCreate() override { instance = this; }
    void OnLateFrame() override;
    void Spotlight(bool on);
    void Graduate();

    Step _stepTuto = startLevel;
};

}  // namespace army
