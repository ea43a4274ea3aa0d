// The two screens at the end of a game: game over, and a new high score.
#pragma once

#include "games/tank/common.h"

namespace tank {

class FinalScreenController : public Component {
public:
    static inline Ref<FinalScreenController> Instance;

    void Show();
    void Hide() { object().SetActive(false); }

private:
    void OnCreate() override;
};

class HiScoreGUIController : public Component {
public:
    static inline Ref<HiScoreGUIController> Instance;

    Color StartColor;
    Color FinishColor;
    float SpeedFlashColor = 30;  // changes a second
    Ref<CanvasGroup> flashing;   // holds the caption and the digits
    Ref<Object> ParentNumbers;
    std::array<Image, 10> Numbers;

    /// Stores the score too. `finish` runs when the tune has ended.
    void Show(int highScore, Action finish);
    void Hide() { object().SetActive(false); }

private:
    void OnCreate() override;
    void OnFrame() override;

    double lastSwap_ = 0;  // of the two colours, in game time
};

}  // namespace tank
