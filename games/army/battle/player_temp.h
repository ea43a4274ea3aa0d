// Placing a new army unit: its likeness follows the pointer, and becomes the unit where it is dropped on the field.
#pragma once

#include "games/army/battle/rules.h"
#include "games/army/common.h"

namespace army {

class PlayerTemp : public Component {
public:
    static inline Ref<PlayerTemp> instance;

    std::array<Image, elementCount> spr;
    Ref<Sprite> likeness;
    Ref<Sprite> footing;  // red where no unit may stand
    Ref<Object> fieldOutline;
    Ref<Text> _textMeshCostPlayer;

    bool IsPlacing() const { return _statePlayerTemp != State::none; }
    /// Of the next unit.
    int Price() const { return UnitPrice(CountPlayerCurrent); }

    /// For a new level.
    void Reset();
    void CreatePlayerTemp(Element element);
    void HideTempPlayer() { SetState(State::none); }

private:
    enum class State { none, waiting, following };

    void OnCreate() override { instance = this; }
    void OnFrame() override;
    void SetState(State state);
    void Show();
    void MoveTo(Vec2 point);
    void Drop();

    State _statePlayerTemp = State::none;
    Element _stylePlayerTemp = fire;
    int CountPlayerCurrent = 0;  // units placed in this level
};

}  // namespace army
