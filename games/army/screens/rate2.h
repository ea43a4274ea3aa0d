// The five-star rating dialog that may follow a won level.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"

namespace army {

class rate2 : public engine::Component {
public:
    static constexpr const char* STRING_SAVE_COUT_RATE_GAME = "isRating1";
    static inline engine::Ref<rate2> _current;

    rate2() { _current = this; }

    std::vector<engine::Ref<engine::Sprite>> stars;
    engine::Ref<engine::Object> _buttonConfirm;
    engine::Ref<engine::Text> _appearConfirm;  // the thanks

    /// Until the player has given one high rating, or three low ones.
    static bool MayAsk();

    void ShowInGame();
    void OnRateDialogStarClick(int rating);
    void OKConfirm();

private:
    bool IsConfirmed() const { return _appearConfirm->object().activeSelf(); }
    void Close();

    bool _isOKText = true;  // the choice is a high one
};

}  // namespace army
