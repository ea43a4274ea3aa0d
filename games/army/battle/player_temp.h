// Placing a new army unit: its likeness follows the pointer, and becomes the unit where it is dropped on the field.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "games/army/battle/rules.h"

namespace army {

class PlayerTemp : public engine::Component {
public:
    static inline engine::Ref<PlayerTemp> instance;

    std::array<engine::Image, elementCount> spr;
    engine::Ref<engine::Sprite> likeness;
    engine::Ref<engine::Sprite> footing;  // red where no unit may stand
    engine::Ref<engine::Object> fieldOutline;
    engine::Ref<engine::Text> _textMeshCostPlayer;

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
    void MoveTo(engine::Vec2 point);
    void Drop();

    State _statePlayerTemp = State::none;
    Element _stylePlayerTemp = fire;
    int CountPlayerCurrent = 0;  // units placed in this level
};

}  // namespace army
