// The result screen, which opens the next level and leads on to the rating dialog or the level select.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace army {

class StateWinLose : public engine::Component {
public:
    static inline engine::Ref<StateWinLose> instance;

    StateWinLose() { instance = this; }

    engine::Ref<engine::Object> winLook;
    engine::Ref<engine::Object> loseLook;

    void InitState(bool isWin);
    /// A touch anywhere.
    void Continue();

private:
    void Invite();
    void OpenNextLevel();
    bool IsRatingDue() const;

    bool _isWin = false;
    bool _isOk = false;                 // a touch goes on
    bool _isRateOnceStartGame = false;  // the rating dialog has been shown in this visit
};

}  // namespace army
