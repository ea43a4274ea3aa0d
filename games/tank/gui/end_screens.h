// The two screens at the end of a game: game over, and a new high score.
#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/visual.h"

namespace tank {

class FinalScreenController : public engine::Component {
public:
    static inline engine::Ref<FinalScreenController> Instance;

    void Show();
    void Hide() { object().SetActive(false); }

private:
    void OnCreate() override;
};

class HiScoreGUIController : public engine::Component {
public:
    static inline engine::Ref<HiScoreGUIController> Instance;

    engine::Color StartColor;
    engine::Color FinishColor;
    float SpeedFlashColor = 30;                 // changes a second
    engine::Ref<engine::CanvasGroup> flashing;  // holds the caption and the digits
    engine::Ref<engine::Object> ParentNumbers;
    std::array<engine::Image, 10> Numbers;

    /// Stores the score too. `finish` runs when the tune has ended.
    void Show(int highScore, engine::Action finish);
    void Hide() { object().SetActive(false); }

private:
    void OnCreate() override;
    void OnFrame() override;

    double lastSwap_ = 0;  // of the two colours, in game time
};

}  // namespace tank
